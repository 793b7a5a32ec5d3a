#include "model/dish.h"

#include "model/food_group.h"

namespace {

constexpr double dishQuantity = 100.0;

} // namespace

int HeaviestGroup(const FoodTable& meal) {
    int heaviest = FoodGroup::Meat;
    float largest = GroupSum(meal, heaviest).values.quantity;
    for (int group = FoodGroup::Milk; group < FoodGroup::All; ++group) {
        const float mass = GroupSum(meal, group).values.quantity;
        if (mass > largest) {
            heaviest = group;
            largest = mass;
        }
    }
    return heaviest;
}

FoodItem DishOfMeal(const FoodTable& meal, const wxString& name, int group) {
    FoodItem dish = GroupSum(meal, FoodGroup::All);
    dish.name = name;
    dish.values.group = group;
    dish.Rescale(dishQuantity);
    return dish;
}
