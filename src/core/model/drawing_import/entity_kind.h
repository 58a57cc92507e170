#pragma once

#include <QString>

#include <bitset>
#include <optional>

namespace quimbel {

namespace cad {
struct Drawing;
struct Entity;
} // namespace cad

/// The kinds of entity that a user may choose to import, in the order of the selection window.
enum class EntityKind : std::uint8_t {
    Text,
    Attrib,
    AttDef,
    Line,
    Solid,
    Trace,
    Face3d,
    Circle,
    Arc,
    Ellipse,
    Spline,
    LWPolyline,
    Polyline,
    Path,
    PolyPolygon,
    Gradient,
    GradientPolygon,
    CurvePolygon,
};

inline constexpr int entityKindCount = 18;

/// The kinds that are read but never converted; each has a line of the report.
enum class IgnoredKind : std::uint8_t {
    Point,
    Leader,
    Dimension,
    Insert,
    MText,
    Hatch,
    Image,
    Region,
    Ole2Frame,
    FlatPolygon, ///< A polyface mesh: the symbol import lists it; a folio's report does not.
    XRef,
};

inline constexpr int ignoredKindCount = 11;

using EntityKinds = std::bitset<entityKindCount>;

inline EntityKinds allEntityKinds()
{
    return EntityKinds().set();
}

inline bool contains(const EntityKinds& kinds, EntityKind kind)
{
    return kinds.test(std::size_t(kind));
}

/// What an entity counts as; exactly one of the two is set for the kinds that matter.
struct EntityClass {
    std::optional<EntityKind> kept;
    std::optional<IgnoredKind> ignored;
};

EntityClass classify(const cad::Entity& entity, const cad::Drawing& drawing);

/// "Point", "Maitre (Leader)"...
QString ignoredKindLabel(IgnoredKind kind);

} // namespace quimbel
