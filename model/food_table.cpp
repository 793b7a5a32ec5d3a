#include "model/food_table.h"

#include "model/food_group.h"

bool InsertFood(FoodTable& table, const FoodItem& item) {
    return table.emplace(item.name, item.values).second;
}

FoodItem GroupSum(const FoodTable& table, int group) {
    FoodItem sum;
    for (const auto& entry : table) {
        if (group == FoodGroup::All || entry.second.group == group)
            AddValues(sum.values, entry.second);
    }
    return sum;
}

FoodTable& AvailableFoods() {
    static FoodTable table;
    return table;
}

FoodTable& CurrentMeal() {
    static FoodTable table;
    return table;
}
