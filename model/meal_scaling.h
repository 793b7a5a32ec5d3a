// Scaling a whole meal, and the items that carry its totals, by one ratio.
#pragma once

#include <vector>

#include "model/food_item.h"
#include "model/food_table.h"

// Rescales every entry of meal and each of items to ratio times its own quantity. When that
// would make a finite number infinite or not a number (a quantity, a mass, a sum over a food
// group or an energy in either unit), nothing changes and the result is false.
bool ScaleMeal(FoodTable& meal, const std::vector<FoodItem*>& items, double ratio);
