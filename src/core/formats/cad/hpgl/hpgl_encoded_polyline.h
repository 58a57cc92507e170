#pragma once

#include <QByteArray>
#include <QPointF>

#include <variant>
#include <vector>

namespace quimbel::cad {

/// A point of an encoded polyline, in the plot's current units.
struct EncodedPoint {
    QPointF point;
    bool absolute = false; ///< Else from the point before.
    bool penUp = false;    ///< A move, not a stroke.
};

/// A change of pen in the middle of an encoded polyline.
struct EncodedPen {
    int pen = 0;
};

using EncodedStep = std::variant<EncodedPoint, EncodedPen>;

/// The points and pen changes that the characters of a PE instruction stand for. Numbers are in
/// base 64 (base 32 after the flag "7"), least significant digit first, their lowest bit the sign;
/// the flags ":" (pen), "<" (pen up), ">" (fractional bits) and "=" (absolute) act on the number
/// or point that follows. Characters of no meaning are skipped, and a flag with nothing after it
/// is dropped.
std::vector<EncodedStep> decodeEncodedPolyline(const QByteArray& characters);

} // namespace quimbel::cad
