// Food tables and values as text with the exact bits of every float, so that tables compare
// in test failures line by line and NaN compares too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/food_table.h"

inline NutrientValues Values(std::int32_t group, float carbohydrate, float protein, float fat,
                             float quantity) {
    NutrientValues values;
    values.group = group;
    values.carbohydrate = carbohydrate;
    values.protein = protein;
    values.fat = fat;
    values.quantity = quantity;
    return values;
}

inline std::string Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[40];
    std::snprintf(text, sizeof text, "%g(%08X)", value, static_cast<unsigned>(bits));
    return text;
}

inline std::string Describe(const NutrientValues& v) {
    return std::to_string(v.group) + " " + Bits(v.carbohydrate) + " " + Bits(v.protein) + " " +
           Bits(v.fat) + " " + Bits(v.quantity);
}

// One line per food with the exact bits of every value, so that NaN compares too.
inline std::string Describe(const FoodTable& table) {
    std::string text;
    for (const auto& [name, values] : table)
        text += "[" + std::string(name.utf8_str()) + "] " + Describe(values) + "\n";
    return text;
}

// A table holding items; of two with one name the first is kept.
inline FoodTable TableOf(std::initializer_list<FoodItem> items) {
    FoodTable table;
    for (const FoodItem& item : items)
        InsertFood(table, item);
    return table;
}
