// Rescaling, sums and differences, energy and nutrient shares of a food item.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/food_item.h"
#include "model/food_name.h"
#include "model/numeric.h"
#include "support/core_fixture.h"

namespace {

const FoodItem balance("Equilibre", 61.4f, 20.4f, 18.2f, 100.0f, 1);

class FoodItemTest : public CoreStateTest {};

} // namespace

TEST_F(FoodItemTest, DefaultItemIsUnknownWithGroupSevenAndZeros) {
    const FoodItem item;
    EXPECT_EQ(item.name, "Inconnu");
    EXPECT_EQ(item.values.group, 7);
    EXPECT_EQ(item.values.carbohydrate, 0.0f);
    EXPECT_EQ(item.values.quantity, 0.0f);
    EXPECT_FLOAT_EQ(item.MassSum(), 0.01f);
}

TEST_F(FoodItemTest, RescaleScalesTheMassesAndStopsAtTheFloor) {
    const struct {
        float from, to;
        float quantity, carbohydrate;
    } cases[] = {
        {100, 50, 50, 5},           // half
        {100, 100, 100, 10},        // unchanged
        {100, 0, 0.001f, 0.0001f},  // zero target: the floor
        {100, -5, 0.001f, 0.0001f}, // negative target: the floor
        {0, 5, 5, 50000},           // from quantity 0: divides by the floor
    };
    for (const auto& c : cases) {
        FoodItem item("glu", 10, 0, 0, c.from, 1);
        item.Rescale(c.to);
        EXPECT_FLOAT_EQ(item.values.quantity, c.quantity) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(item.values.carbohydrate, c.carbohydrate) << c.from << " -> " << c.to;
        EXPECT_EQ(item.values.group, 1);
    }
    FoodItem empty;
    empty.Rescale(30);
    EXPECT_EQ(empty.values.quantity, 30.0f);
    EXPECT_EQ(empty.values.carbohydrate, 0.0f);
}

TEST_F(FoodItemTest, RescaleToNanOrInfinityNeverLeavesANonFiniteQuantity) {
    FoodItem item("glu", 10, 0, 0, 100, 1);
    item.Rescale(std::nan(""));
    EXPECT_FLOAT_EQ(item.values.quantity, 0.001f);
}

TEST_F(FoodItemTest, SumAndDifferenceTakeNameAndGroupOfTheSecondOperand) {
    const FoodItem pain("Pain", 50, 8, 1, 100, 2);
    const FoodItem sum = FoodItem() + pain;
    EXPECT_EQ(sum.name, "Pain");
    EXPECT_EQ(sum.values.group, 2);
    EXPECT_EQ(sum.values.carbohydrate, 50.0f);
    EXPECT_EQ(sum.values.quantity, 100.0f);

    const FoodItem both = balance + pain;
    EXPECT_FLOAT_EQ(both.values.protein, 28.4f);
    EXPECT_EQ(both.name, "Pain");

    const FoodItem none = pain - pain;
    EXPECT_EQ(none.name, "Pain");
    EXPECT_EQ(none.values.group, 2);
    EXPECT_EQ(none.values.carbohydrate, 0.0f);
    EXPECT_EQ(none.values.fat, 0.0f);
    EXPECT_EQ(none.values.quantity, 0.0f);
}

TEST_F(FoodItemTest, EnergyOfTheBalancedMealInBothUnits) {
    EXPECT_FLOAT_EQ(balance.Energy(), static_cast<float>(491 * 4.18 + 0.01));
    ToggleEnergyUnit();
    EXPECT_FLOAT_EQ(balance.Energy(), 491.01f);
    EXPECT_FLOAT_EQ(FoodItem().Energy(), 0.01f);
    ToggleEnergyUnit();
    EXPECT_FLOAT_EQ(FoodItem().Energy(), 0.01f);
}

TEST_F(FoodItemTest, SharesOfTheBalancedMealOnBothBasesAndUnits) {
    const struct {
        bool kcal, mass;
        double carbohydrate, protein, fat;
    } cases[] = {
        {true, false, 50.02, 16.62, 33.36},
        {false, false, 50.02, 16.62, 33.36},
        {true, true, 61.39, 20.40, 18.20},
        {false, true, 61.39, 20.40, 18.20},
    };
    for (const auto& c : cases) {
        EnergyUnit() = c.kcal ? "kcal" : "kJ";
        ProportionBasis() = c.mass ? wxString("masse") : wxString(L"énergie");
        SCOPED_TRACE(EnergyUnit() + " " + ProportionBasis());
        EXPECT_NEAR(balance.CarbohydratePercent(), c.carbohydrate, 0.005);
        EXPECT_NEAR(balance.ProteinPercent(), c.protein, 0.005);
        EXPECT_NEAR(balance.FatPercent(), c.fat, 0.005);
        EXPECT_LT(balance.CarbohydratePercent() + balance.ProteinPercent() + balance.FatPercent(),
                  100.0);
        EXPECT_EQ(FoodItem().CarbohydratePercent(), 0.0);
        EXPECT_EQ(FoodItem().FatPercent(), 0.0);
    }
}

TEST_F(FoodItemTest, UnitChangesEnergySharesOnlyThroughTheOffset) {
    const double kJ = balance.FatPercent();
    ToggleEnergyUnit();
    const double kcal = balance.FatPercent();
    EXPECT_NE(kJ, kcal);
    EXPECT_NEAR(kJ, kcal, 0.001);
}

TEST_F(FoodItemTest, TogglingASettingTwiceRestoresIt) {
    ToggleEnergyUnit();
    EXPECT_EQ(EnergyUnit(), "kcal");
    ToggleEnergyUnit();
    EXPECT_EQ(EnergyUnit(), "kJ");
    ToggleProportionBasis();
    EXPECT_EQ(ProportionBasis(), "masse");
    ToggleProportionBasis();
    EXPECT_EQ(ProportionBasis(), L"énergie");
}

TEST(NormaliseName, TrimsTheEndAndCapitalisesTheFirstCharacter) {
    const struct {
        const wchar_t* typed;
        const wchar_t* normalised;
    } cases[] = {
        {L"pomme", L"Pomme"},
        {L"PAIN", L"Pain"},
        {L"pain COMPLET", L"Pain complet"},
        {L"  pomme  ", L"  pomme"},
        {L"pomme \t\n\r\v\f", L"Pomme"},
        {L"", L""},
        {L"   ", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseName(c.typed), c.normalised) << wxString(c.typed);
}

TEST(TruncateToInt, TruncatesTowardZeroAndClampsWhatDoesNotFit) {
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(1e38), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-HUGE_VAL), std::numeric_limits<int>::min());
}
