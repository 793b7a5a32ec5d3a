// Food tables: name order, insertion, group sums, the reference foods and group names.
#include <gtest/gtest.h>

#include <vector>

#include "model/food_group.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "support/core_fixture.h"

namespace {

class FoodTableTest : public CoreStateTest {};

std::vector<wxString> Names(const FoodTable& table) {
    std::vector<wxString> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

} // namespace

TEST_F(FoodTableTest, NamesSortByCodeUnitCaseSensitivelyWithoutCollation) {
    FoodTable table;
    for (const wchar_t* name : {L"pomme", L"abricot", L"Zeste", L"Poire", L"éclair", L"zeste",
                                L"Pomme", L"Pomme de terre"})
        InsertFood(table, FoodItem(name, 1, 1, 1, 100, 4));
    EXPECT_EQ(Names(table), (std::vector<wxString>{"Poire", "Pomme", "Pomme de terre", "Zeste",
                                                   "abricot", "pomme", "zeste", L"éclair"}));
}

TEST_F(FoodTableTest, InsertNeverOverwritesAndFindOrInsertAddsAnEmptyEntry) {
    FoodTable table;
    EXPECT_TRUE(InsertFood(table, FoodItem("Equilibre", 1, 2, 3, 50, 4)));
    EXPECT_FALSE(InsertFood(table, FoodItem("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1)));
    EXPECT_EQ(table.at("Equilibre").quantity, 50.0f);

    const NutrientValues& added = table["Pain"];
    EXPECT_EQ(added.group, 7);
    EXPECT_EQ(added.quantity, 0.0f);
    EXPECT_EQ(added.carbohydrate, 0.0f);
    EXPECT_EQ(table.size(), 2u);
}

TEST_F(FoodTableTest, GroupSumAddsTheGroupOrEverything) {
    EXPECT_EQ(GroupSum(FoodTable(), 3).name, "Inconnu");
    EXPECT_EQ(GroupSum(FoodTable(), 7).values.quantity, 0.0f);

    FoodTable table;
    InsertFood(table, FoodItem("Beurre", 1, 1, 80, 100, 3));
    InsertFood(table, FoodItem("Huile", 0, 0, 100, 100, 3));
    InsertFood(table, FoodItem("Pain", 50, 8, 1, 100, 2));
    InsertFood(table, FoodItem("Sum", 1, 1, 1, 10, 7));
    InsertFood(table, FoodItem("Odd", 2, 2, 2, 20, -1));
    InsertFood(table, FoodItem("Huge", 3, 3, 3, 30, 2147483647));

    const FoodItem fat = GroupSum(table, 3);
    EXPECT_EQ(fat.name, "Inconnu");
    EXPECT_EQ(fat.values.group, 7);
    EXPECT_FLOAT_EQ(fat.values.fat, 180);
    EXPECT_FLOAT_EQ(fat.values.quantity, 200);

    const FoodItem all = GroupSum(table, 7);
    EXPECT_FLOAT_EQ(all.values.carbohydrate, 57);
    EXPECT_FLOAT_EQ(all.values.quantity, 360);
    EXPECT_EQ(all.values.group, 7);
    EXPECT_FLOAT_EQ(GroupSum(table, 2).values.quantity, 100); // not the group 2147483647 food
}

TEST_F(FoodTableTest, ReferenceFoodsAreAddedWithoutOverwriting) {
    InsertFood(AvailableFoods(), FoodItem("glu", 5, 5, 5, 50, 2));
    AddReferenceFoods();
    EXPECT_EQ(Names(AvailableFoods()), (std::vector<wxString>{"Equilibre", "glu", "lip", "pro"}));
    EXPECT_EQ(AvailableFoods().at("glu").quantity, 50.0f);
    const NutrientValues& balance = AvailableFoods().at("Equilibre");
    EXPECT_EQ(balance.group, 1);
    EXPECT_FLOAT_EQ(balance.carbohydrate, 61.4f);
    EXPECT_FLOAT_EQ(balance.quantity, 100);
    EXPECT_FLOAT_EQ(AvailableFoods().at("lip").fat, 10);
    EXPECT_FLOAT_EQ(AvailableFoods().at("pro").protein, 10);
}

TEST_F(FoodTableTest, BalanceReferenceComesFromTheTableOrJoinsIt) {
    InsertFood(AvailableFoods(), FoodItem("Equilibre", 50, 25, 25, 100, 1));
    EnsureBalanceReference();
    EXPECT_EQ(BalanceReference().name, "Equilibre");
    EXPECT_FLOAT_EQ(BalanceReference().values.carbohydrate, 50);
    EXPECT_EQ(AvailableFoods().size(), 1u);

    CurrentLanguage() = English;
    EnsureBalanceReference();
    EXPECT_EQ(BalanceReference().name, "Balance");
    EXPECT_FLOAT_EQ(BalanceReference().values.carbohydrate, 61.4f);
    ASSERT_EQ(AvailableFoods().count("Balance"), 1u);
    EXPECT_FLOAT_EQ(AvailableFoods().at("Balance").fat, 18.2f);
    EXPECT_EQ(AvailableFoods().at("Balance").group, 1);

    // A later language change renames nothing already in the table.
    CurrentLanguage() = Spanish;
    EXPECT_EQ(AvailableFoods().count("Equilibrio"), 0u);
}

TEST_F(FoodTableTest, GroupNamesFollowTheLanguage) {
    GroupNameTable names = BuildGroupNameTable();
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(GroupName(names, 0), "repalo protidiques");
    EXPECT_EQ(GroupName(names, 7), "Tous les groupes");
    EXPECT_EQ(GroupName(names, 8), "");
    EXPECT_EQ(GroupName(names, -1), "");
    CurrentLanguage() = English;
    names = BuildGroupNameTable();
    EXPECT_EQ(GroupName(names, 2), "Grain, bread & cereals");
    CurrentLanguage() = Spanish;
    EXPECT_EQ(GroupName(BuildGroupNameTable(), 1), L"lácteo;");
}
