// Rescaling, sums and differences, energy and nutrient shares of a food item, and the
// name normalisation and integer conversion helpers of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/food_item.h"
#include "model/food_name.h"
#include "model/numeric.h"
#include "support/core_fixture.h"

namespace {

// 100 g of the balanced meal.
const FoodItem balance("Equilibre", 61.4f, 20.4f, 18.2f, 100.0f, 1);

class FoodItemTest : public CoreStateTest {};

} // namespace

TEST_F(FoodItemTest, DefaultItemIsUnknownWithGroupSevenAndZeros) {
    const FoodItem item;
    EXPECT_EQ(item.name, "Inconnu");
    ExpectValues(item.values, 0, 0, 0, 0, 7);
    EXPECT_EQ(item.MassSum(), 0.01f);
    EXPECT_FLOAT_EQ(balance.MassSum(), 100.01f);
}

TEST_F(FoodItemTest, RescaleScalesTheMassesAndStopsAtTheFloor) {
    const struct {
        float from, to;
        float quantity, carbohydrate;
    } cases[] = {
        {100, 50, 50, 5},           // half
        {100, 100, 100, 10},        // same quantity: unchanged
        {100, 0, 0.001f, 0.0001f},  // zero target: the floor
        {100, -5, 0.001f, 0.0001f}, // negative target: the floor
        {0, 5, 5, 50000},           // from quantity 0: divides by the floor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " g -> " << c.to << " g");
        FoodItem item("glu", 10, 0, 0, c.from, 1);
        item.Rescale(c.to);
        ExpectValues(item.values, c.carbohydrate, 0, 0, c.quantity, 1);
        EXPECT_EQ(item.name, "glu");
    }
    FoodItem empty;
    empty.Rescale(30);
    ExpectValues(empty.values, 0, 0, 0, 30, 7);
}

TEST_F(FoodItemTest, RescaleToNanStopsAtTheFloor) {
    FoodItem item("glu", 10, 0, 0, 100, 1);
    item.Rescale(std::nan(""));
    EXPECT_FLOAT_EQ(item.values.quantity, 0.001f);
    EXPECT_FLOAT_EQ(item.values.carbohydrate, 0.0001f);
}

TEST_F(FoodItemTest, SumAndDifferenceTakeNameAndGroupOfTheSecondOperand) {
    const FoodItem pain("Pain", 50, 8, 1, 100, 2);

    const FoodItem fromDefault = FoodItem() + pain;
    EXPECT_EQ(fromDefault.name, "Pain");
    ExpectValues(fromDefault.values, 50, 8, 1, 100, 2);

    const FoodItem sum = balance + pain;
    EXPECT_EQ(sum.name, "Pain");
    ExpectValues(sum.values, 111.4f, 28.4f, 19.2f, 200, 2);

    const FoodItem difference = balance - pain;
    EXPECT_EQ(difference.name, "Pain");
    ExpectValues(difference.values, 11.4f, 12.4f, 17.2f, 0, 2);

    const FoodItem none = pain - pain;
    EXPECT_EQ(none.name, "Pain");
    ExpectValues(none.values, 0, 0, 0, 0, 2);
}

TEST_F(FoodItemTest, EnergyOfTheBalancedMealAndOfADefaultItemInBothUnits) {
    EXPECT_FLOAT_EQ(balance.Energy(), static_cast<float>(491 * 4.18 + 0.01));
    EXPECT_FLOAT_EQ(FoodItem().Energy(), 0.01f);
    ToggleEnergyUnit();
    EXPECT_FLOAT_EQ(balance.Energy(), 491.01f);
    EXPECT_FLOAT_EQ(FoodItem().Energy(), 0.01f);
    // Only the exact text "kJ" means kilojoules.
    EnergyUnit() = "KJ";
    EXPECT_FLOAT_EQ(balance.Energy(), 491.01f);
}

TEST_F(FoodItemTest, SharesOfTheBalancedMealOnBothBasesAndUnits) {
    const struct {
        const char* unit;
        const wchar_t* basis;
        double carbohydrate, protein, fat; // rounded to two decimals
    } cases[] = {
        {"kcal", L"énergie", 50.02, 16.62, 33.36},
        {"kJ", L"énergie", 50.02, 16.62, 33.36},
        {"kcal", L"masse", 61.39, 20.40, 18.20},
        {"kJ", L"masse", 61.39, 20.40, 18.20},
    };
    for (const auto& c : cases) {
        EnergyUnit() = c.unit;
        ProportionBasis() = c.basis;
        SCOPED_TRACE(EnergyUnit() + " " + ProportionBasis());
        EXPECT_NEAR(balance.CarbohydratePercent(), c.carbohydrate, 0.005);
        EXPECT_NEAR(balance.ProteinPercent(), c.protein, 0.005);
        EXPECT_NEAR(balance.FatPercent(), c.fat, 0.005);
        EXPECT_LT(balance.CarbohydratePercent() + balance.ProteinPercent() + balance.FatPercent(),
                  100.0);
        const FoodItem empty;
        EXPECT_EQ(empty.CarbohydratePercent(), 0.0);
        EXPECT_EQ(empty.ProteinPercent(), 0.0);
        EXPECT_EQ(empty.FatPercent(), 0.0);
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
        {L"  pomme  ", L"  pomme"}, // leading white space stays, so nothing is capitalised
        {L"pomme \t\n\r\v\f", L"Pomme"},
        {L"", L""},
        {L"   ", L""},
        {L"éCLAIR", L"Éclair"}, // accented letters whatever the C library's locale
        {L"ÀLA CRÈME", L"Àla crème"},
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

TEST(NarrowToFloat, RoundsAsTheHardwareAndGivesInfinityBeyondTheFloatRange) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float expected;
    } cases[] = {
        {0.1, 0.1f},
        {-5.001, -5.001f},
        {1e-45, 1e-45f},
        {largest, largest},
        {0x1.fffffefffffffp127, largest}, // just below halfway to the next power of two
        {0x1.ffffffp127, infinity},       // halfway: rounds to even, which is infinity
        {1e39, infinity},
        {-1e39, -infinity},
        {1e300, infinity},
        {-HUGE_VAL, -infinity},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NarrowToFloat(c.value), c.expected) << c.value;
    EXPECT_TRUE(std::isnan(NarrowToFloat(std::nan(""))));
}

// Sums, energies and rescaling of foods at the top of the float range overflow to infinity
// through a defined conversion.
TEST_F(FoodItemTest, ArithmeticBeyondTheFloatRangeGivesInfinity) {
    constexpr float largest = std::numeric_limits<float>::max();
    const FoodItem huge("Huge", largest, largest, largest, 100, 1);
    EXPECT_TRUE(std::isinf((huge + huge).values.carbohydrate));
    EXPECT_TRUE(
        std::isinf((huge - FoodItem("Negative", -largest, 0, 0, 0, 1)).values.carbohydrate));
    EXPECT_TRUE(std::isinf(huge.MassSum()));
    EXPECT_TRUE(std::isinf(huge.Energy()));
    FoodItem scaled = balance;
    scaled.Rescale(1e39);
    EXPECT_TRUE(std::isinf(scaled.values.quantity));
    EXPECT_TRUE(std::isinf(scaled.values.carbohydrate));
}
