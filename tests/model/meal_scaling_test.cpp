// Scaling a whole meal with its working items, and refusing a ratio its numbers cannot hold.
#include "model/meal_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/food_group.h"
#include "support/core_fixture.h"

namespace {

// Two foods of 1 g carbohydrate per gram: 16.73 kJ each.
FoodTable TwoFoods() {
    FoodTable meal;
    InsertFood(meal, FoodItem("A", 1, 0, 0, 1, 2));
    InsertFood(meal, FoodItem("B", 1, 0, 0, 1, 4));
    return meal;
}

} // namespace

TEST(ScaleMeal, ScalesEveryEntryAndItemFromItsOwnQuantity) {
    FoodTable meal = TwoFoods();
    FoodItem total("Total", 2, 0, 0, 2, 7);
    FoodItem rest("Rest", 1, 0, 0, -1, 7); // a negative quantity stays at the floor
    ASSERT_TRUE(ScaleMeal(meal, {&total, &rest}, 3));
    ExpectValues(meal.at("A"), 3, 0, 0, 3, 2);
    ExpectValues(meal.at("B"), 3, 0, 0, 3, 4);
    ExpectValues(total.values, 6, 0, 0, 6, 7);
    ExpectValues(rest.values, 1, 0, 0, 0.001f, 7);
}

// Each food alone fits, but the meal's sum or its energy in the other unit would not: nothing
// changes. Numbers that were not finite before do not block the scaling.
TEST(ScaleMeal, RefusesARatioThatLeavesANumberOfTheMealInfinite) {
    const struct {
        const char* what;
        double ratio;
        bool scales;
    } cases[] = {
        {"each food 1.67e38 kJ, the meal 3.3e38 kJ", 1e37, true},
        {"each food 2.5e38 kJ, the meal beyond the float range", 1.5e37, false},
        {"each food beyond the float range", 1e39, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), true}, // every quantity floors
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FoodTable meal = TwoFoods();
        FoodItem selected("A", 1, 0, 0, 1, 2);
        const FoodTable before = meal;
        EXPECT_EQ(ScaleMeal(meal, {&selected}, c.ratio), c.scales);
        if (!c.scales) {
            ExpectValues(meal.at("A"), before.at("A"));
            ExpectValues(selected.values, before.at("A"));
        }
        EXPECT_TRUE(std::isfinite(GroupSum(meal, FoodGroup::All).Energy(true)));
    }
    FoodTable broken = TwoFoods();
    broken.at("B").fat = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(ScaleMeal(broken, {}, 2));
    EXPECT_EQ(broken.at("A").quantity, 2.0f);
}
