// A dish: a meal turned into one food of the table, its total referred to 100 g.
#pragma once

#include <wx/string.h>

#include "model/food_item.h"
#include "model/food_table.h"

// The real group (0 to 6) holding the largest mass of meal; the lowest code of those that tie,
// and group 0 when no real group holds any mass.
int HeaviestGroup(const FoodTable& meal);

// The food named name, of group, that holds the whole meal: its total over every group
// rescaled to 100 g.
FoodItem DishOfMeal(const FoodTable& meal, const wxString& name, int group);
