/*
 * Works out the corners of a rectangle or a regular hexagon around an origin, in hundredths of a
 * millimetre.
 */
#include "symbol_editor/dialogs/objects/simple_shapes.h"

#include <cmath>
#include <numbers>

namespace quimbel::plenor {

namespace {
constexpr int hexagonSides = 6;
constexpr int hexagonStep = 60;
// Half of the 100 units in a millimetre, as the radius is half the diameter: 40 mm gives a radius
// of 2000.
constexpr double radiusPerMillimetreOfDiameter = 50;
} // namespace

std::vector<TPoint> rectangleCorners(TPoint origin, int width, int height, bool centred)
{
    const TPoint topLeft = centred ? TPoint{origin.X - width / 2, origin.Y - height / 2} : origin;
    const TPoint bottomRight = centred ? TPoint{origin.X + width / 2, origin.Y + height / 2}
                                       : TPoint{origin.X + width, origin.Y + height};
    return {topLeft, {bottomRight.X, topLeft.Y}, bottomRight, {topLeft.X, bottomRight.Y}};
}

std::vector<TPoint> hexagonCorners(TPoint origin, double diameterMillimetres, int rotation)
{
    const double radius = std::nearbyint(diameterMillimetres * radiusPerMillimetreOfDiameter);
    std::vector<TPoint> corners;
    for (int side = 0; side < hexagonSides; ++side) {
        // With radius 2000 and no rotation, side 1 lies at 60 degrees, which puts its corner at
        // (1000, 1732) from the origin.
        const double angle = (side * hexagonStep + rotation) * std::numbers::pi / 180;
        corners.push_back({origin.X + int(std::nearbyint(std::cos(angle) * radius)),
                           origin.Y + int(std::nearbyint(std::sin(angle) * radius))});
    }
    return corners;
}

} // namespace quimbel::plenor
