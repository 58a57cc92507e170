#pragma once

#include "core/model/cable/cable_definition.h"

#include <optional>
#include <variant>
#include <vector>

/// A cable definition as plain shapes, for whatever draws or exports it.
namespace quimbel {

namespace cable_shape {

/// The segment itself: the only shape that takes the pattern of the cable's line.
struct Segment {
    TPoint from;
    TPoint to;
};

struct Line {
    TPoint from;
    TPoint to;
};

/// Degrees, counter-clockwise from the X axis as seen on the sheet.
struct Arc {
    TPoint centre;
    int radius = 0;
    int start = 0;
    int sweep = 360;
};

/// Opaque: it hides the wires under the designator.
struct Box {
    TTaille box;
    int radius = 0;
};

/// Dashed: an ellipse, or a rectangle with rounded corners.
struct Shield {
    TTaille box;
    std::optional<int> cornerRadius;
};

/// A filled square where a wire attaches: to a core, or to the cable as a whole.
struct Pad {
    static constexpr int reach = 75;

    TPoint centre;
    bool ofCore = false;
};

} // namespace cable_shape

using CableShape = std::variant<cable_shape::Segment, cable_shape::Line, cable_shape::Arc,
                                cable_shape::Box, cable_shape::Shield, cable_shape::Pad>;

/// The mark, then the frame, in drawing order.
std::vector<CableShape> cableShapes(const TDefCable& cable);

struct CoreMark {
    std::optional<cable_shape::Line> tick;
    TPoint textAnchor; ///< The name is aligned left.
    QString name;
};

/// Empty when the cores are hidden. `lift` stretches the rise of the names, for exports whose texts
/// are taller.
std::vector<CoreMark> coreMarks(const TDefCable& cable, double lift = 1);

/// How far a core's name stands from its tick: in tick lengths across, in text heights upward.
TPointReal CoefDecalageTexteBrin(const TDefCable& cable);

} // namespace quimbel
