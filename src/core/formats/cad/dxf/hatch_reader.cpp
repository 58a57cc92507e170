/*
 * Reads a hatch by walking once through the groups of its record. read() looks for the start of a
 * loop or a pattern line and hands over to a reader for it, which moves next_ past what it uses.
 * Edges of every kind are turned into points, so a loop ends up as a plain list of vertices.
 */
#include "core/formats/cad/dxf/hatch_reader.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/flat/curves.h"

#include <QtMath>

namespace quimbel::cad {
namespace {

/// A hatch reuses its codes, so only their order tells them apart. The counts that it announces
/// are never trusted: a list ends where its code stops coming.
class HatchParser {
public:
    // Keeps a reference to the groups, so the record must outlive the parser.
    explicit HatchParser(const Record& record) : groups_(record.groups) {}

    void read(Hatch& hatch)
    {
        while (next_ < groups_.size()) {
            if (sees(92))
                hatch.loops.push_back(readLoop());
            else if (sees(53))
                hatch.lines.push_back(readLine());
            else
                ++next_;
        }
    }

private:
    using Loop = std::vector<Vertex>;
    enum Edge { LineEdge = 1, ArcEdge, EllipseEdge, SplineEdge };

    bool sees(int code) const { return next_ < groups_.size() && groups_[next_].code == code; }
    // When another code comes next, this gives 0 and stays in place, so optional groups can simply
    // be asked for.
    double take(int code) { return sees(code) ? groups_[next_++].number : 0; }
    int takeInteger(int code) { return sees(code) ? groups_[next_++].integer() : 0; }
    // The braces matter: they evaluate from left to right, so X is taken before Y.
    QPointF takePoint(int code) { return QPointF{take(code), take(code + yCodeOffset)}; }

    Loop readLoop()
    {
        constexpr int polylineFlag = 2;
        Loop loop;
        if (takeInteger(92) & polylineFlag) {
            while (sees(72) || sees(73) || sees(93))
                ++next_;
            while (sees(10))
                loop.push_back({takePoint(10), take(42)});
            return loop;
        }
        take(93);
        // Each turn uses up a group 72, so an unknown edge type cannot hold up the loop.
        while (sees(72)) {
            const int edge = takeInteger(72);
            if (edge == LineEdge)
                append(loop, QList<QPointF>{takePoint(10), takePoint(11)});
            else if (edge == ArcEdge || edge == EllipseEdge)
                append(loop, readArc(edge == EllipseEdge));
            else if (edge == SplineEdge)
                append(loop, readSpline());
        }
        return loop;
    }

    QPolygonF readArc(bool elliptic)
    {
        Ellipse arc;
        arc.centre = takePoint(10);
        arc.majorAxis = elliptic ? takePoint(11) : QPointF(take(40), 0);
        arc.ratio = elliptic ? take(40) : 1;
        arc.start = parameterOf(take(50), arc.ratio);
        arc.end = parameterOf(take(51), arc.ratio);
        // A negative ratio mirrors the arc in its major axis. It is set after the angles are
        // converted, since parameterOf() needs the ratio unmirrored.
        if (takeInteger(73) == 0) // Clockwise, and so are its angles.
            arc.ratio = -arc.ratio;
        return pointsOf(arc);
    }

    // Turns the angle of a direction into the parameter of the ellipse: 45 degrees at ratio 0.5
    // gives about 63.4, where both coordinates are equal. At ratio 1 the direction is unchanged.
    static double parameterOf(double degrees, double ratio)
    {
        const QPointF direction = directionOf(degrees);
        return angleOf({direction.x() * ratio, direction.y()});
    }

    QPolygonF readSpline()
    {
        Spline spline;
        spline.degree = takeInteger(94);
        while (sees(73) || sees(74) || sees(95) || sees(96))
            ++next_;
        while (sees(40))
            spline.knots.push_back(take(40));
        // Weights may stand between the points or after them; both orders are accepted.
        while (sees(10) || sees(42)) {
            if (sees(10))
                spline.controlPoints << takePoint(10);
            else
                spline.weights.push_back(take(42));
        }
        take(97);
        while (sees(11))
            spline.fitPoints << takePoint(11);
        // The end tangents are not used, but must be passed over for the next edge to be seen.
        takePoint(12);
        takePoint(13);
        return pointsOf(spline);
    }

    HatchLine readLine()
    {
        HatchLine line{take(53), QPointF{take(43), take(44)}, QPointF{take(45), take(46)}};
        take(79);
        while (sees(49))
            line.dashes.push_back(take(49));
        return line;
    }

    static void append(Loop& loop, const QList<QPointF>& points)
    {
        // Edges that join share a point, which is kept once: (0,0)-(1,0) and (1,0)-(1,1) give
        // three vertices. Only the last vertex is compared, so a return to the start stays in the
        // list.
        for (const QPointF point : points) {
            if (loop.empty() || loop.back().point != point)
                loop.push_back({point});
        }
    }

    const std::vector<Group>& groups_;
    size_t next_ = 0;
};

} // namespace

Hatch readHatch(const Record& record)
{
    Hatch hatch;
    hatch.patternName = record.name(2);
    HatchParser(record).read(hatch);
    // A solid fill keeps no pattern lines, as their absence is what marks a hatch as solid when
    // written.
    if (record.integer(70) != 0)
        hatch.lines.clear();
    return hatch;
}

} // namespace quimbel::cad
