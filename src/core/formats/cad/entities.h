#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRgb>
#include <QString>

#include <variant>
#include <vector>

/// Lengths are in drawing units with Y upwards; angles in degrees, anticlockwise.
namespace quimbel::cad {

struct Color {
    /// `Foreground` is black on paper and white on a dark screen.
    enum class Kind : quint8 { ByLayer, ByBlock, Foreground, Rgb };

    Kind kind = Kind::ByLayer;
    QRgb rgb = qRgb(0, 0, 0);

    /// Black becomes the foreground colour, which stays readable in any CAD program.
    static Color of(QRgb rgb)
    {
        return {(rgb & RGB_MASK) == 0 ? Kind::Foreground : Kind::Rgb, rgb | ~RGB_MASK};
    }
    bool operator==(const Color&) const = default;
};

struct Line {
    QPointF from, to;
};

struct Circle {
    QPointF centre;
    double radius = 0;
};

struct Arc {
    QPointF centre;
    double radius = 0;
    double start = 0, end = 360;
};

struct Ellipse {
    QPointF centre;
    QPointF majorAxis; ///< From the centre to one end.
    double ratio = 1;  ///< Of the other axis to this one.
    double start = 0, end = 360;
};

struct Vertex {
    QPointF point;
    /// Tangent of a quarter of the angle of the arc to the next vertex; 0 for a straight side.
    double bulge = 0;
    /// Of the side that starts here; both 0 to take the polyline's width.
    double startWidth = 0, endWidth = 0;
};

struct Polyline {
    /// How a DXF file spells it: one entity, or one record per vertex. Both draw alike.
    enum class Kind : quint8 { Light, Heavy };

    std::vector<Vertex> vertices;
    bool closed = false;
    double width = 0;
    Kind kind = Kind::Light;
};

struct Spline {
    QPolygonF controlPoints;
    std::vector<double> knots{};   ///< Empty for a uniform curve from end to end, as a Bézier is.
    std::vector<double> weights{}; ///< Empty unless rational.
    QPolygonF fitPoints{};         ///< Serve only without control points.
    int degree = 3;
    bool closed = false;
};

/// One family of parallel lines.
struct HatchLine {
    double angle = 0;
    QPointF base{};
    QPointF offset{}; ///< From one line to the next, along the drawing's axes.
    std::vector<double> dashes{};
};

/// An area, filled by the even-odd rule; solid when it has no lines.
struct Hatch {
    std::vector<std::vector<Vertex>> loops;
    QString patternName{};
    std::vector<HatchLine> lines{};
};

/// A filled triangle or quadrilateral, with its corners in outline order.
struct Solid {
    QPolygonF corners;
};

enum class HAlign : quint8 { Left, Centre, Right, Aligned, Middle, Fit };
enum class VAlign : quint8 { Baseline, Bottom, Middle, Top };

/// What the two kinds of text share. The text is plain: writers escape it, readers decode it.
struct Lettering {
    QString text;
    QPointF position;  ///< Of the point that the alignments name.
    double height = 1; ///< Of capitals.
    double angle = 0;
    QString style;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Baseline;
    bool underlined = false;
    bool overlined = false;
};

struct Text : Lettering {
    enum class Role : quint8 { Plain, AttributeDefinition, Attribute };

    Role role = Role::Plain;
    QString tag;
    double widthFactor = 1;
    double oblique = 0;
    QPointF end;     ///< Where an `Aligned` or `Fit` text stops.
    QPointF first{}; ///< Where the text starts, which an aligned text keeps beside `position`.
};

/// Lines are parted by '\n'. It aligns left, centre or right, and top, middle or bottom.
struct MText : Lettering {
    double width = 0; ///< At which lines wrap; 0 for never.
    double lineSpacing = 1;
};

struct Image {
    QString link;       ///< The file name that is written.
    QString source;     ///< Where the pixels are now; empty when `link` says it.
    QPointF corner;     ///< Lower left.
    QPointF across, up; ///< The whole bottom and left sides.
    QSize pixels;
    QImage embedded{}; ///< Takes the place of a file, in the formats that hold pixels.
};

struct Entity;

struct Insert {
    QString block;
    QPointF position{};
    double xScale = 1, yScale = 1;
    double angle = 0;
    int columns = 1, rows = 1;
    QPointF spacing{};
    bool dimension = false;         ///< The block is the picture of a dimension.
    std::vector<Entity> attributes; ///< Texts, in the same coordinates as the insert.
};

/// An entity that is read but neither drawn nor written, such as a POINT or a REGION.
struct Other {
    QString type;
    QPointF position{};
};

using Shape = std::variant<Line, Circle, Arc, Ellipse, Polyline, Spline, Hatch, Solid, Text, MText,
                           Image, Insert, Other>;

/// The plane that an entity is drawn in, when it is not that of the drawing.
struct Plane {
    double x = 0, y = 0, z = 1; ///< Its normal.
    double elevation = 0;

    bool operator==(const Plane&) const = default;
};

constexpr double weightByLayer = -1;
constexpr double weightByBlock = -2;

struct Entity {
    Shape shape;
    QString layer{}; ///< Empty for "0". A layer need not be declared.
    Color color{};
    QString lineType{};                ///< Empty for the layer's.
    double lineWeight = weightByLayer; ///< Millimetres on paper.
    double lineTypeScale = 1;
    Plane plane{};
    bool invisible = false;
    const char* readAs = ""; ///< Its type in the file that it came from, such as "3DFACE".
};

} // namespace quimbel::cad
