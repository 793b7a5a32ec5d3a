// Food group codes and their names in the current language.
#pragma once

#include <map>

#include <wx/string.h>

enum FoodGroup {
    Meat = 0,
    Milk = 1,
    Grain = 2,
    Fat = 3,
    Fruit = 4,
    Vegetable = 5,
    Sugar = 6,
    All = 7 // as a filter: every group; as an item's group: a sum or an unfilled item
};

using GroupNameTable = std::map<int, wxString>;

// The French dictionary key of the name of a code from 0 to 7.
const wchar_t* GroupKey(int code);

// The eight group names (codes 0 to 7) translated into the current language.
GroupNameTable BuildGroupNameTable();

// The name of a code; empty for a code outside the table.
wxString GroupName(const GroupNameTable& names, int code);
