// The arithmetic of the nutrient triangle; the drawing itself is in triangle_drawing.cpp.
#include "graph/triangle_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"

namespace {

bool Drawable(double coordinate) {
    return std::isfinite(coordinate) && std::abs(coordinate) <= kDrawableLimit;
}

wxPoint Truncated(double x, double y) {
    return wxPoint(TruncateToInt(x), TruncateToInt(y));
}

} // namespace

float DiagramUnitOf(int width, double userScaleX) {
    return static_cast<float>(width / (userScaleX * 60));
}

int MarkerRadius(float unit) {
    return std::clamp(TruncateToInt(unit), 0, kDrawableLimit);
}

int DiagramFontSize(int width, int height, int ppi, float scale) {
    const double size = 8.0 * std::min(width, height) / (2.0 * ppi * scale);
    // A surface that reports no resolution gets the smallest size too.
    return std::isfinite(size) && size > 3 ? TruncateToInt(size) : 3;
}

TriangleGeometry::TriangleGeometry(int sideLength, int edgeY, int centreX, int centreY,
                                   const wxString& carbohydrateLabel, const wxString& fatLabel,
                                   const wxString& proteinLabel)
    : centre(centreX, centreY),
      edge(sideLength, edgeY), labels{carbohydrateLabel, fatLabel, proteinLabel},
      unit(static_cast<float>(sideLength / 46.0)) {
    const Complex r = edge / rot30;
    origin = Complex(centre.real() - r.real() / sqrt3, centre.imag() - r.imag() / sqrt3);
}

TriangleGeometry TriangleGeometry::ForUnit(float u, const wxString& carbohydrateLabel,
                                           const wxString& fatLabel, const wxString& proteinLabel) {
    return ForArea(u, wxRect(), carbohydrateLabel, fatLabel, proteinLabel);
}

TriangleGeometry TriangleGeometry::ForArea(float u, const wxRect& area,
                                           const wxString& carbohydrateLabel,
                                           const wxString& fatLabel, const wxString& proteinLabel) {
    const double unit = u;
    TriangleGeometry geometry(TruncateToInt(46 * unit), 0, area.x + TruncateToInt(30 * unit),
                              area.y + TruncateToInt(32 * unit), carbohydrateLabel, fatLabel,
                              proteinLabel);
    geometry.unit = u;
    geometry.bounds = area;
    return geometry;
}

Complex TriangleGeometry::Place(double a, double b) const {
    const Complex e = edge / 10.0;
    const Complex c = e / rot60;
    return Complex(a * c.real() / 10 + origin.real() + b * e.real() / 10,
                   a * c.imag() / 10 + origin.imag() + b * e.imag() / 10);
}

std::optional<wxPoint> TriangleGeometry::MapPoint(double carbohydratePercent,
                                                  double fatPercent) const {
    const Complex p = Place(carbohydratePercent, fatPercent);
    if (!Drawable(p.real()) || !Drawable(p.imag()))
        return std::nullopt;
    return wxPoint(static_cast<int>(p.real()), static_cast<int>(p.imag()));
}

std::array<GridLine, 10> TriangleGeometry::Hatching(Complex corner, Complex s, Complex t, double ox,
                                                    double oy) {
    std::array<GridLine, 10> lines;
    for (int step = 0; step < 10; ++step) {
        const double k = step;
        const double a = k * s.real() + corner.real();
        const double b = k * s.imag() + corner.imag();
        lines[step] = {Truncated(a + ox, b + oy),
                       Truncated(a + (10 - k) * t.real() + ox, b + (10 - k) * t.imag() + oy)};
    }
    return lines;
}

std::array<GridLine, 10> TriangleGeometry::HatchingLines(Complex s, Complex t, double offsetX,
                                                         double offsetY) const {
    return Hatching(origin, s, t, offsetX, offsetY);
}

std::array<GridLine, 30> TriangleGeometry::GridLines(Complex offset) const {
    const Complex e = edge / 10.0;
    Complex s = e / rot60;
    Complex t = e;
    Complex corner = origin;
    std::array<GridLine, 30> lines;
    for (int family = 0; family < 3; ++family) {
        const std::array<GridLine, 10> hatching =
            Hatching(corner, s, t, offset.real(), offset.imag());
        std::copy(hatching.begin(), hatching.end(), lines.begin() + 10 * family);
        t = rot120 * t;
        s = s * rot120;
        corner = centre + rot120 * (corner - centre);
    }
    return lines;
}

std::array<wxPoint, 3> TriangleGeometry::CornerLabelPlaces(float u, int width, int height) const {
    const double unit = u;
    const double h3 = std::trunc(height / 3.0);
    const double side = std::trunc(unit - width / 2.0);
    const auto anchor = [this](double a, double b) {
        const Complex p = Place(a, b);
        return Complex(std::trunc(p.real()), std::trunc(p.imag()));
    };
    const Complex carbohydrate = anchor(100, 0);
    const Complex fat = anchor(0, 100);
    const Complex protein = anchor(0, 0);
    return {Truncated(carbohydrate.real(), carbohydrate.imag() - std::trunc(unit + height)),
            Truncated(fat.real() + side, fat.imag() + h3),
            Truncated(protein.real() - std::trunc(unit + width / 2.0), protein.imag() + h3)};
}

std::array<wxPoint, 3>
TriangleGeometry::CornerLabelPlacesInside(const std::array<wxSize, 3>& extents) const {
    std::array<wxPoint, 3> places = CornerLabelPlaces(unit, extents[2].x, extents[2].y);
    if (bounds.IsEmpty())
        return places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A label wider or taller than the bounds starts at their left or top edge.
        places[i].x =
            std::max(bounds.x, std::min(places[i].x, bounds.GetRight() + 1 - extents[i].x));
        places[i].y =
            std::max(bounds.y, std::min(places[i].y, bounds.GetBottom() + 1 - extents[i].y));
    }
    return places;
}
