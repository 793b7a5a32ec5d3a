#include "ui/group_list.h"

#include <wx/combobox.h>

#include "i18n/dictionary.h"
#include "model/food_group.h"

bool RefillGroupList(wxComboBox* combo) {
    const GroupNameTable names = BuildGroupNameTable();
    const wxString first = combo->IsListEmpty() ? wxString() : combo->GetString(0);
    // The list holds "Vide" until its first fill; a language change shows in its first name.
    if (!combo->IsListEmpty() && first != "Vide" &&
        first == Translate(BuildDictionary(), GroupName(names, FoodGroup::Meat)))
        return false;
    combo->Clear();
    for (int code = FoodGroup::Meat; code <= FoodGroup::All; ++code)
        combo->Append(GroupName(names, code));
    return true;
}
