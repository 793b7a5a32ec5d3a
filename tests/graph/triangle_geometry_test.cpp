// The triangle's arithmetic: unit, corners, mapping, grid lines, label places and font size.
#include <algorithm>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "graph/triangle_geometry.h"

// Points in failure messages as (x, y).
static void PrintTo(const wxPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

TriangleGeometry ForWidth(int width) {
    return TriangleGeometry::ForUnit(DiagramUnitOf(width, 1.0), "Glucides", "Lipides", "Protides");
}

TEST(TriangleGeometryTest, RotationsAreThoseOfTheStoredPi) {
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot30.real(), 0.8660253999169214);
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot30.imag(), 0.5000000066987363);
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot60.real(), 0.49999998660252726);
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot60.imag(), 0.866025411519473);
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot120.real(), -0.500000026794945);
    EXPECT_DOUBLE_EQ(TriangleGeometry::rot120.imag(), 0.8660253883143694);
}

TEST(TriangleGeometryTest, SizeAndCornersFollowTheWidth) {
    struct Case {
        int width;
        float unit;
        int radius;
        double side;
        Complex centre;
        wxPoint protein, fat, carbohydrate;
    };
    // At 400 px the centre is 199, not 200: 30u is taken from the single-precision unit.
    for (const Case& c :
         {Case{600, 10.0f, 10, 460, {300, 320}, {70, 452}, {530, 452}, {299, 54}},
          Case{400, 6.6666665f, 6, 306, {199, 213}, {46, 301}, {352, 301}, {198, 36}}}) {
        SCOPED_TRACE(c.width);
        const float unit = DiagramUnitOf(c.width, 1.0);
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(MarkerRadius(unit), c.radius);
        const TriangleGeometry geometry = ForWidth(c.width);
        EXPECT_EQ(geometry.edge, Complex(c.side, 0));
        EXPECT_EQ(geometry.centre, c.centre);
        EXPECT_EQ(geometry.MapPoint(0, 0), c.protein);
        EXPECT_EQ(geometry.MapPoint(0, 100), c.fat);
        EXPECT_EQ(geometry.MapPoint(100, 0), c.carbohydrate);
    }
}

TEST(TriangleGeometryTest, UnitFollowsTheUserScale) {
    EXPECT_EQ(DiagramUnitOf(1200, 2.0), 10.0f);
    // Below 60 logical units the markers collapse to nothing.
    EXPECT_EQ(MarkerRadius(DiagramUnitOf(59, 1.0)), 0);
    // A zero scale gives an infinite unit; the radius stays a bounded integer.
    EXPECT_EQ(MarkerRadius(DiagramUnitOf(600, 0.0)), kDrawableLimit);
}

TEST(TriangleGeometryTest, SharesThatCannotBeDrawnGiveNoPoint) {
    const TriangleGeometry geometry = ForWidth(600);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const auto& [carbohydrate, fat] : {std::pair{nan, 0.0},
                                            {0.0, nan},
                                            {inf, 0.0},
                                            {0.0, -inf},
                                            {1e38, 0.0},
                                            {0.0, -1e12},
                                            {1e7, 0.0}}) {
        SCOPED_TRACE(testing::Message() << carbohydrate << " " << fat);
        EXPECT_FALSE(geometry.MapPoint(carbohydrate, fat).has_value());
    }
    // Shares outside 0 to 100, from negative masses, still give points off the triangle.
    EXPECT_EQ(geometry.MapPoint(-100, 200), wxPoint(760, 851));
}

TEST(TriangleGeometryTest, GridIsThreeHatchingsFromTheCorners) {
    const TriangleGeometry geometry = ForWidth(600);
    const auto lines = geometry.GridLines(Complex(0, 0));
    // The first line of each family is an edge; the others shorten towards a corner.
    EXPECT_EQ(lines[0].from, wxPoint(70, 452));
    EXPECT_EQ(lines[0].to, wxPoint(530, 452));
    EXPECT_EQ(lines[5].from, wxPoint(184, 253)); // 50 % carbohydrate
    EXPECT_EQ(lines[5].to, wxPoint(414, 253));
    EXPECT_EQ(lines[10].from, wxPoint(300, 54));
    EXPECT_EQ(lines[10].to, wxPoint(69, 452));
    EXPECT_EQ(lines[20].from, wxPoint(529, 452));
    EXPECT_EQ(lines[20].to, wxPoint(300, 54));

    const auto shifted = geometry.GridLines(Complex(1, 1));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(shifted[i].from, lines[i].from + wxPoint(1, 1)) << i;
        EXPECT_EQ(shifted[i].to, lines[i].to + wxPoint(1, 1)) << i;
    }
    const auto first = geometry.HatchingLines(geometry.edge / 10.0 / TriangleGeometry::rot60,
                                              geometry.edge / 10.0, 0, 0);
    EXPECT_TRUE(std::equal(
        first.begin(), first.end(), lines.begin(),
        [](const GridLine& a, const GridLine& b) { return a.from == b.from && a.to == b.to; }));
}

TEST(TriangleGeometryTest, LabelsSitAroundTheirCorners) {
    const auto places = ForWidth(600).CornerLabelPlaces(10.0f, 60, 20);
    EXPECT_EQ(places[0], wxPoint(299, 54 - 30)); // above the apex by u + H
    EXPECT_EQ(places[1], wxPoint(530 - 20, 452 + 6));
    EXPECT_EQ(places[2], wxPoint(70 - 40, 452 + 6));
}

TEST(TriangleGeometryTest, FontSizeFollowsTheSmallerSideAndNeverGoesBelowThree) {
    struct Case {
        int width, height, ppi;
        float scale;
        int points;
    } cases[] = {{600, 600, 96, 1.0f, 25},
                 {600, 400, 96, 1.0f, 16},
                 {800, 1000, 72, 1.6f, 27},
                 {100, 100, 96, 1.7f, 3},
                 {600, 600, 0, 1.0f, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(DiagramFontSize(c.width, c.height, c.ppi, c.scale), c.points)
            << c.width << "x" << c.height;
}

} // namespace
