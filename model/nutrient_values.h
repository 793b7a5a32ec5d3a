// A food's group and its nutrient masses for a reference quantity: the 20 value bytes of a
// food file record, in this order.
#pragma once

#include <cstdint>

struct NutrientValues {
    std::int32_t group = 7;
    float carbohydrate = 0.0f;
    float protein = 0.0f;
    float fat = 0.0f;
    float quantity = 0.0f;
};

static_assert(sizeof(NutrientValues) == 20, "NutrientValues is stored as five 4-byte fields");
