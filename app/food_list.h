// The main window's food list: an owner-drawn combo box (a virtual popup list that fills in
// linear time) whose items all count as wide as the longest name a food file holds (20
// characters) instead of being measured one by one, so that filling it, laying it out and
// opening it stay fast for tables of many thousand foods.
#pragma once

#include <wx/odcombo.h>

class FoodList : public wxOwnerDrawnComboBox {
public:
    FoodList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
             const wxString choices[], long style, const wxString& name);

    // Replaces every item by names, in one call; a list that already holds exactly these
    // names is kept as it is, and one that lacks only one of them gets that one inserted
    // (refilling costs far more than comparing).
    void SetNames(const wxArrayString& names);

    // The text of the selected item; empty when none is selected.
    wxString SelectedName() const;

protected:
    wxCoord OnMeasureItemWidth(size_t item) const override;

private:
    bool HoldsExactly(const wxArrayString& names) const;
    // Where names holds one name more than the list, all others equal and in the same order:
    // that name's position; wxNOT_FOUND otherwise.
    int PositionOfOnlyNewName(const wxArrayString& names) const;

    wxCoord m_itemWidth;
};
