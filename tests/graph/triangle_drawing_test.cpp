// The triangle drawn on a bitmap: background, grid, markers, the quantity threshold and foods
// whose values cannot be placed, checked on the pixels.
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graph/triangle_drawing.h"
#include "graph/triangle_window.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "model/settings.h"
#include "support/gui_test_support.h"

// Colours in failure messages as (r, g, b).
static void PrintTo(const wxColour& c, std::ostream* os) {
    *os << "(" << int(c.Red()) << ", " << int(c.Green()) << ", " << int(c.Blue()) << ")";
}

namespace {

const wxColour silver(192, 192, 192);
const wxColour grey(128, 128, 128);
const wxColour white(255, 255, 255);
const wxColour green(0, 255, 0);
const wxColour red(255, 0, 0);
const wxColour yellow(255, 255, 0);
const wxColour black(0, 0, 0);
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

class TriangleDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // On the mass basis a food of carbohydrate c, fat f and protein 100 - c - f lies at
        // (almost exactly) c % and f %.
        ProportionBasis() = "masse";
        m_frame = new wxFrame(nullptr, wxID_ANY, "triangle");
        m_triangle = new Tgraphique(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), "Triangle");
    }

    void TearDown() override {
        m_frame->Destroy();
        ResetProcessState();
    }

    // Draws the diagram on a fresh bitmap and keeps its pixels.
    void Draw(int width = 600, int height = 600) {
        wxBitmap bitmap(width, height, 24);
        {
            wxMemoryDC dc(bitmap);
            m_triangle->DrawTriangle(dc, 1.0f);
        }
        m_image = bitmap.ConvertToImage();
    }

    wxColour Pixel(const wxPoint& p) const {
        return wxColour(m_image.GetRed(p.x, p.y), m_image.GetGreen(p.x, p.y),
                        m_image.GetBlue(p.x, p.y));
    }

    // Where the diagram of a 600 px surface puts carbohydrate and fat percentages.
    static wxPoint At(double carbohydrate, double fat) {
        return *TriangleGeometry::ForUnit(10.0f, "", "", "").MapPoint(carbohydrate, fat);
    }

    static void AddToMeal(const FoodItem& food) { CurrentMeal()[food.name] = food.values; }

    wxFrame* m_frame = nullptr;
    Tgraphique* m_triangle = nullptr;
    wxImage m_image;
};

// 43 % carbohydrate, 23 % fat and 34 % protein: inside a grid cell, where only background
// shows, at least 10 pixels from any grid line.
const FoodItem cellFood("Pain", 43, 34, 23, 5, 2);

TEST_F(TriangleDrawingTest, BackgroundAndGridDependOnPrintMode) {
    const wxPoint corner(5, 590);
    const wxPoint baseMiddle(277, 452); // white grid line in window mode
    const wxPoint baseShadow(277, 453); // the grey grid, one unit lower

    Draw();
    EXPECT_EQ(Pixel(corner), silver);
    EXPECT_EQ(Pixel(baseMiddle), white);
    EXPECT_EQ(Pixel(baseShadow), grey);

    m_triangle->m_printing = true;
    Draw();
    EXPECT_EQ(Pixel(corner), white);
    EXPECT_EQ(Pixel(baseMiddle), white);
    EXPECT_EQ(Pixel(baseShadow), grey);
}

TEST_F(TriangleDrawingTest, EmptyMealHasNoMarkerNotEvenTheReference) {
    BalanceReference() = cellFood;
    Draw();
    EXPECT_EQ(Pixel(At(43, 23)), silver);
}

TEST_F(TriangleDrawingTest, MealFoodsAndTotalsAreMarked) {
    AddToMeal(cellFood);
    NewMealTotal() = FoodItem("Total", 23, 54, 23, 50, 7);
    BalanceReference() = FoodItem("Equilibre", 63, 24, 13, 100, 1);
    Draw();

    const wxPoint food = At(43, 23);
    EXPECT_EQ(Pixel(food), green);
    EXPECT_EQ(Pixel(food + wxPoint(8, 0)), green);
    EXPECT_EQ(Pixel(food + wxPoint(12, 0)), silver) << "radius g = 10";

    const wxPoint newTotal = At(23, 23);
    EXPECT_EQ(Pixel(newTotal), black);
    EXPECT_EQ(Pixel(newTotal + wxPoint(15, 0)), yellow);
    EXPECT_EQ(Pixel(newTotal + wxPoint(0, -15)), yellow);

    EXPECT_EQ(Pixel(At(63, 13)), red);
    // The reference is drawn last and covers a food at the same place.
    BalanceReference() = cellFood;
    Draw();
    EXPECT_EQ(Pixel(food), red);
}

TEST_F(TriangleDrawingTest, OnlyQuantitiesAboveATenthOfAGramAreMarked) {
    for (const auto& [quantity, marked] : {std::pair{0.09f, false}, {0.1f, true}}) {
        SCOPED_TRACE(quantity);
        CurrentMeal().clear();
        FoodItem food = cellFood;
        food.values.quantity = quantity;
        AddToMeal(food);
        Draw();
        EXPECT_EQ(Pixel(At(43, 23)) == green, marked);
    }
}

TEST_F(TriangleDrawingTest, TotalIsJoinedToTheChosenFoodOnlyWhenBothCanBePlaced) {
    AddToMeal(FoodItem("Vide", 0, 0, 0, 0.05f, 7)); // a meal, with nothing marked
    MealTotal() = FoodItem("Total", 43, 34, 23, 0, 7);
    const wxPoint total = At(43, 23);
    const wxPoint chosen = At(43, 33);

    SelectedFood() = FoodItem("Choix", 43, 24, 33, 0, 7);
    Draw();
    EXPECT_EQ(Pixel(total), grey);
    EXPECT_EQ(Pixel((total + chosen) / 2), grey);

    SelectedFood() = FoodItem("Choix", nan, 24, 33, 0, 7);
    Draw();
    EXPECT_EQ(Pixel(total), silver);
}

TEST_F(TriangleDrawingTest, FoodsThatCannotBePlacedAreLeftOut) {
    // Each of these gives shares that are not a number, infinite or far beyond any surface.
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (const FoodItem& odd :
         {FoodItem("Nan", nan, 10, 10, 10, 1), FoodItem("Infini", inf, 10, 10, 10, 1),
          FoodItem("Enorme", 1e38f, 10, -1e38f, 10, 1), FoodItem("Quantite", 1, 1, 1, nan, 1)})
        AddToMeal(odd);
    AddToMeal(cellFood);
    SelectedFood() = FoodItem("Nan", nan, 10, 10, 10, 1);
    MealTotal() = NewMealTotal() = FoodItem("Enorme", 1e38f, 10, -1e38f, 10, 1);
    BalanceReference() = FoodItem("Infini", inf, 10, 10, 10, 1);

    Draw(50, 50); // markers of zero size
    Draw();
    EXPECT_EQ(Pixel(At(43, 23)), green) << "the placeable food is still marked";
}

} // namespace
