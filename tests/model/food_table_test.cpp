// Food tables: name order, insertion, group sums, the reference foods and group names.
#include <gtest/gtest.h>

#include <limits>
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
    FoodTable& meal = CurrentMeal();
    EXPECT_TRUE(InsertFood(meal, FoodItem("Equilibre", 1, 2, 3, 50, 4)));
    EXPECT_FALSE(InsertFood(meal, FoodItem("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1)));
    ExpectValues(meal.at("Equilibre"), 1, 2, 3, 50, 4);

    ExpectValues(meal["Pain"], 0, 0, 0, 0, 7);
    ExpectValues(meal["Equilibre"], 1, 2, 3, 50, 4);
    EXPECT_EQ(meal.size(), 2u);
}

TEST_F(FoodTableTest, GroupSumAddsTheGroupOrEverything) {
    const FoodItem none = GroupSum(FoodTable(), 7);
    EXPECT_EQ(none.name, "Inconnu");
    ExpectValues(none.values, 0, 0, 0, 0, 7);

    FoodTable table;
    InsertFood(table, FoodItem("Beurre", 1, 1, 80, 100, 3));
    InsertFood(table, FoodItem("Huile", 0, 0, 100, 100, 3));
    InsertFood(table, FoodItem("Pain", 50, 8, 1, 100, 2));
    InsertFood(table, FoodItem("Sum", 1, 1, 1, 10, 7));
    InsertFood(table, FoodItem("Odd", 2, 2, 2, 20, -1));
    InsertFood(table, FoodItem("Huge", 3, 3, 3, 30, 2147483647));

    const struct {
        int group;
        float carbohydrate, protein, fat, quantity;
    } cases[] = {
        {3, 1, 1, 180, 200},   {2, 50, 8, 1, 100}, // not the group 2147483647 food
        {0, 0, 0, 0, 0},       {6, 0, 0, 0, 0},
        {7, 57, 15, 187, 360}, // every entry, whatever its group
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group);
        const FoodItem sum = GroupSum(table, c.group);
        EXPECT_EQ(sum.name, "Inconnu");
        ExpectValues(sum.values, c.carbohydrate, c.protein, c.fat, c.quantity, 7);
    }
}

TEST_F(FoodTableTest, ReferenceFoodsAreAddedWithoutOverwriting) {
    InsertFood(AvailableFoods(), FoodItem("glu", 5, 5, 5, 50, 2));
    AddReferenceFoods();
    EXPECT_EQ(Names(AvailableFoods()), (std::vector<wxString>{"Equilibre", "glu", "lip", "pro"}));
    ExpectValues(AvailableFoods().at("glu"), 5, 5, 5, 50, 2);
    ExpectValues(AvailableFoods().at("Equilibre"), 61.4f, 20.4f, 18.2f, 100, 1);
    ExpectValues(AvailableFoods().at("pro"), 0, 10, 0, 100, 1);
    ExpectValues(AvailableFoods().at("lip"), 0, 0, 10, 100, 1);
}

TEST_F(FoodTableTest, BalanceReferenceComesFromTheTableOrJoinsIt) {
    const NutrientValues builtIn{1, 61.4f, 20.4f, 18.2f, 100};
    const NutrientValues fromFile{3, 50, 25, 25, 200};
    const struct {
        Language language;
        const char* inTable; // the food the loaded file holds, with the values fromFile
        const char* reference;
        bool fileWins;
    } cases[] = {
        {French, nullptr, "Equilibre", false},
        {French, "Equilibre", "Equilibre", true},
        {English, nullptr, "Balance", false},
        {English, "Balance", "Balance", true},
        // A table loaded in another language keeps its food and gains the one of this language.
        {English, "Equilibre", "Balance", false},
        {French, "Balance", "Equilibre", false},
        {Spanish, nullptr, "Equilibrio", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << (c.inTable ? c.inTable : "-"));
        Reset();
        CurrentLanguage() = c.language;
        if (c.inTable)
            AvailableFoods()[c.inTable] = fromFile;
        EnsureBalanceReference();

        const NutrientValues& expected = c.fileWins ? fromFile : builtIn;
        EXPECT_EQ(BalanceReference().name, c.reference);
        ExpectValues(BalanceReference().values, expected);
        ASSERT_EQ(AvailableFoods().count(c.reference), 1u);
        ExpectValues(AvailableFoods().at(c.reference), expected);
        EXPECT_EQ(AvailableFoods().size(), c.inTable && !c.fileWins ? 2u : 1u);
    }
}

TEST_F(FoodTableTest, GroupNamesFollowTheLanguage) {
    const wchar_t* const french[] = {L"aliments protidiques",
                                     L"laitages",
                                     L"féculents",
                                     L"corps gras",
                                     L"crudités",
                                     L"cuidités",
                                     L"sucres",
                                     L"Tous les groupes"};
    GroupNameTable names = BuildGroupNameTable();
    EXPECT_EQ(names.size(), 8u);
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(GroupName(names, code), french[code]) << code;
    for (int code : {-1, 8, 2147483647})
        EXPECT_EQ(GroupName(names, code), "") << code;

    CurrentLanguage() = English;
    names = BuildGroupNameTable();
    EXPECT_EQ(GroupName(names, 2), "Grain, bread & cereals");
    EXPECT_EQ(GroupName(names, 7), "All groups");
    CurrentLanguage() = Spanish;
    EXPECT_EQ(GroupName(BuildGroupNameTable(), 1), L"Lácteos");
}

TEST_F(FoodTableTest, SameFoodsComparesNamesAndValuesBitForBit) {
    FoodTable saved;
    InsertFood(saved, FoodItem("Pain", 50, 8, 1, 100, 2));
    InsertFood(saved, FoodItem("Nan", std::numeric_limits<float>::quiet_NaN(), 0, 0, 100, 2));
    FoodTable same = saved;
    EXPECT_TRUE(SameFoods(saved, same)) << "a value that is not a number equals itself";

    FoodTable renamed = saved;
    renamed.erase("Pain");
    InsertFood(renamed, FoodItem("Pains", 50, 8, 1, 100, 2));
    FoodTable regrouped = saved;
    regrouped.at("Pain").group = 3;
    FoodTable changed = saved;
    changed.at("Pain").fat = 1.5f;
    FoodTable shorter = saved;
    shorter.erase("Nan");
    for (const FoodTable* other : {&renamed, &regrouped, &changed, &shorter}) {
        EXPECT_FALSE(SameFoods(saved, *other));
        EXPECT_FALSE(SameFoods(*other, saved));
    }
}
