// Drawing of the nutrient triangle's parts on a device context: colours, unit, font and
// markers. The whole diagram is drawn by Tgraphique::DrawTriangle.
#pragma once

#include <array>
#include <cstddef>

#include <wx/colour.h>

#include "graph/triangle_geometry.h"

class wxDC;
struct FoodItem;

// The diagram's colours as red, green and blue, used by index: 0 grid shadow and the
// total-to-food line, 3 background and MealTotalMark, 5 and 6 NewTotalMark, 7 SelectedFoodMark.
constexpr unsigned char kDiagramColours[8][3] = {{128, 128, 128}, {255, 251, 240}, {0, 255, 255},
                                                 {192, 192, 192}, {255, 0, 0},     {0, 0, 0},
                                                 {255, 255, 0},   {0, 255, 0}};

inline wxColour DiagramColour(std::size_t index) {
    const unsigned char* rgb = kDiagramColours[index];
    return wxColour(rgb[0], rgb[1], rgb[2]);
}

// The diagram's colours as toolkit colours.
struct DiagramPalette {
    std::array<wxColour, 8> colours{DiagramColour(0), DiagramColour(1), DiagramColour(2),
                                    DiagramColour(3), DiagramColour(4), DiagramColour(5),
                                    DiagramColour(6), DiagramColour(7)};

    const wxColour& operator[](std::size_t index) const { return colours[index]; }
};

// One sixtieth of the surface width in logical units.
float DiagramUnit(wxDC& dc);
// Selects the diagram font, sized from the surface and its resolution; scale only shrinks it.
void SetDiagramFont(wxDC& dc, float scale);
// The same for a part of the surface of deviceSize (device units).
void SetDiagramFont(wxDC& dc, float scale, const wxSize& deviceSize);

// The point of item's carbohydrate and fat shares, when it can be drawn.
std::optional<wxPoint> ItemPoint(const FoodItem& item, const TriangleGeometry& geometry);

// Whether an item of this quantity gets a marker: more than 0.1 g.
bool HasMarkedQuantity(const FoodItem& item);
// The item at 100 g: its shares then follow its composition, which does not depend on its
// quantity, whereas at the 0.001 g of a food just chosen the 0.01 of the energy outweighs it.
FoodItem AsComposition(const FoodItem& item);

// Draws one marker with a white outline; g is the radius of most kinds (the diagram's unit
// truncated). The palette is the caller's when it has one.
void DrawMarker(const DiagramMarker& marker, int g, wxDC& dc,
                const DiagramPalette& palette = DiagramPalette());
// Marks item at its shares when its quantity exceeds 0.1 g and its point can be drawn.
void PlotItem(int kind, const FoodItem& item, const TriangleGeometry& geometry, wxDC& dc,
              const DiagramPalette& palette = DiagramPalette());
