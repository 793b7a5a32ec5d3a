// A dish made of the meal: its group and its values per 100 g.
#include "model/dish.h"

#include <gtest/gtest.h>

#include "support/food_table_text.h"

namespace {

// A sum of two floats as the table's sums make it, and its share of 100 g out of 75 g.
float Sum(float a, float b) {
    return static_cast<float>(static_cast<double>(a) + b);
}
float Per100Of75(float grams) {
    return static_cast<float>(grams * (100.0 / 75.0));
}

} // namespace

TEST(DishTest, HoldsTheMealsTotalPer100Grams) {
    const FoodTable meal = TableOf(
        {FoodItem("Pain", 15.3f, 2.4f, 0.15f, 30, 2), FoodItem("Pomme", 5.4f, 0.45f, 0.3f, 45, 4)});
    const FoodItem dish = DishOfMeal(meal, "Tartine", 2);
    EXPECT_EQ(dish.name, "Tartine");
    EXPECT_EQ(dish.values.group, 2);
    EXPECT_EQ(Bits(dish.values.quantity), Bits(100.0f));
    EXPECT_EQ(Bits(dish.values.carbohydrate), Bits(Per100Of75(Sum(15.3f, 5.4f))));
    EXPECT_EQ(Bits(dish.values.protein), Bits(Per100Of75(Sum(2.4f, 0.45f))));
    EXPECT_EQ(Bits(dish.values.fat), Bits(Per100Of75(Sum(0.15f, 0.3f))));
}

TEST(DishTest, GroupIsTheRealGroupHoldingTheLargestMass) {
    const struct {
        FoodTable meal;
        int group;
    } cases[] = {
        {TableOf({FoodItem("Pain", 1, 1, 1, 30, 2), FoodItem("Pomme", 1, 1, 1, 45, 4)}), 4},
        // Two foods of one group outweigh a heavier single food.
        {TableOf({FoodItem("Pain", 1, 1, 1, 30, 2), FoodItem("Riz", 1, 1, 1, 30, 2),
                  FoodItem("Pomme", 1, 1, 1, 45, 4)}),
         2},
        // A tie goes to the lower code; group 7 and codes outside 0 to 6 are no choice.
        {TableOf({FoodItem("Lait", 1, 1, 1, 40, 1), FoodItem("Pomme", 1, 1, 1, 40, 4),
                  FoodItem("Somme", 1, 1, 1, 90, 7), FoodItem("Autre", 1, 1, 1, 90, 12)}),
         1},
        {TableOf({FoodItem("Somme", 1, 1, 1, 90, 7)}), 0},
        {FoodTable(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaviestGroup(c.meal), c.group) << c.meal.size() << " foods";
}
