#include "app/food_list.h"

FoodList::FoodList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                   const wxString choices[], long style, const wxString& name)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, pos, size, n, choices, style,
                           wxDefaultValidator, name),
      m_itemWidth(GetTextExtent(wxString('M', 20)).x) {}

wxCoord FoodList::OnMeasureItemWidth(size_t) const {
    return m_itemWidth;
}

void FoodList::SetNames(const wxArrayString& names) {
    if (HoldsExactly(names))
        return;
    // A table that gained one food, as after a load that adds the balanced reference.
    const int position = PositionOfOnlyNewName(names);
    if (position != wxNOT_FOUND) {
        Insert(names[position], position);
        return;
    }
    // Clear() empties the list and the text field. Populating the popup list directly adds
    // the names in one pass, where Append() would query the text field once per item.
    Clear();
    EnsurePopupControl();
    GetVListBoxComboPopup()->Populate(names);
    InvalidateBestSize();
}

wxString FoodList::SelectedName() const {
    const int selection = GetSelection();
    return selection == wxNOT_FOUND ? wxString() : GetString(selection);
}

bool FoodList::HoldsExactly(const wxArrayString& names) const {
    if (GetCount() != names.size())
        return false;
    for (unsigned i = 0; i < names.size(); ++i) {
        if (GetString(i) != names[i])
            return false;
    }
    return true;
}

int FoodList::PositionOfOnlyNewName(const wxArrayString& names) const {
    const unsigned count = GetCount();
    if (names.size() != count + 1)
        return wxNOT_FOUND;
    unsigned position = 0;
    while (position < count && GetString(position) == names[position])
        ++position;
    for (unsigned i = position; i < count; ++i) {
        if (GetString(i) != names[i + 1])
            return wxNOT_FOUND;
    }
    return static_cast<int>(position);
}
