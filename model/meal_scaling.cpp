#include "model/meal_scaling.h"

#include <cmath>

#include "model/food_group.h"

namespace {

void Scale(FoodItem& item, double ratio) {
    item.Rescale(ratio * item.values.quantity);
}

void AppendNumbers(std::vector<float>& numbers, const FoodItem& item) {
    const NutrientValues& v = item.values;
    numbers.insert(numbers.end(), {v.carbohydrate, v.protein, v.fat, v.quantity, item.Energy(false),
                                   item.Energy(true)});
}

// Every number of the meal that a window may show, in an order fixed by the meal's names.
std::vector<float> MealNumbers(const FoodTable& meal, const std::vector<FoodItem>& items) {
    std::vector<float> numbers;
    for (const auto& entry : meal)
        AppendNumbers(numbers, FoodItem(entry.first, entry.second));
    for (const FoodItem& item : items)
        AppendNumbers(numbers, item);
    for (int group = 0; group <= FoodGroup::All; ++group)
        AppendNumbers(numbers, GroupSum(meal, group));
    return numbers;
}

bool KeepsFiniteNumbersFinite(const std::vector<float>& before, const std::vector<float>& after) {
    for (std::size_t i = 0; i < before.size(); ++i)
        if (std::isfinite(before[i]) && !std::isfinite(after[i]))
            return false;
    return true;
}

} // namespace

bool ScaleMeal(FoodTable& meal, const std::vector<FoodItem*>& items, double ratio) {
    std::vector<FoodItem> current;
    for (const FoodItem* item : items)
        current.push_back(*item);
    FoodTable scaledMeal = meal;
    for (auto& entry : scaledMeal) {
        FoodItem item(entry.first, entry.second);
        Scale(item, ratio);
        entry.second = item.values;
    }
    std::vector<FoodItem> scaled = current;
    for (FoodItem& item : scaled)
        Scale(item, ratio);
    if (!KeepsFiniteNumbersFinite(MealNumbers(meal, current), MealNumbers(scaledMeal, scaled)))
        return false;
    meal = std::move(scaledMeal);
    for (std::size_t i = 0; i < items.size(); ++i)
        *items[i] = scaled[i];
    return true;
}
