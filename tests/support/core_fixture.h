// A fixture that puts the process-wide language, settings, tables and meal items back to
// their start-up values around each test.
#pragma once

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "model/settings.h"

class CoreStateTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        CurrentLanguage() = French;
        EnergyUnit() = "kJ";
        ProportionBasis() = L"énergie";
        IncrementStep() = 5;
        AvailableFoods().clear();
        CurrentMeal().clear();
        for (FoodItem* item :
             {&SelectedFood(), &MealRest(), &MealTotal(), &NewMealTotal(), &BalanceReference()})
            *item = FoodItem();
    }
};
