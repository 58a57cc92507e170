/*
 * Cuts paths into dashes and fills closed loops with parallel strokes. hatchStrokes finds which
 * lines of a family can reach the loops, pairs up the sorted crossings of a line with the loop
 * sides, and hands the piece between two crossings to dashesOf. dashesOf walks its path once with
 * a cursor, one pattern entry at a time. Loops must repeat their first point at the end, because
 * no closing side is added here.
 */
#include "core/formats/cad/flat/patterns.h"

#include "core/formats/cad/flat/curves.h"

#include <algorithm>
#include <cmath>

namespace quimbel::cad {
namespace {

constexpr double mostDashes = 2000;
constexpr double mostHatchLines = 2000;
constexpr double mostCrossingTests = 2e7;
constexpr qsizetype mostHatchStrokes = 200'000;

/// Hands out the successive stretches of a path.
class PathCursor {
public:
    // The path is held by reference and must outlive the cursor. It must also have a point, which
    // dashesOf ensures by returning early when the length is 0.
    explicit PathCursor(const QPolygonF& path) : path_(path), position_(path.front()) {}

    bool atEnd() const { return next_ >= path_.size(); }

    // Corners passed on the way become points of the stretch, so a dash can bend. A distance of 0
    // before a side with length gives two equal points, a dot. Dividing by `length` needs no
    // check, since it is greater than a distance that is not negative.
    QPolygonF advance(double distance)
    {
        QPolygonF stretch;
        stretch << position_;
        for (; !atEnd(); ++next_) {
            const QPointF side = path_[next_] - position_;
            const double length = lengthOf(side);
            if (length > distance) {
                position_ += side * (distance / length);
                return stretch << position_;
            }
            distance -= length;
            position_ = path_[next_];
            stretch << position_;
        }
        return stretch;
    }

private:
    const QPolygonF& path_;
    QPointF position_;
    qsizetype next_ = 1;
};

/// How far from `origin`, along `direction`, a line crosses the loops; in order.
std::vector<double> crossingsOf(const QList<QPolygonF>& loops, QPointF origin, QPointF direction)
{
    const QPointF normal = perpendicular(direction);
    std::vector<double> crossings;
    for (const QPolygonF& loop : loops) {
        for (qsizetype i = 1; i < loop.size(); ++i) {
            const double before = QPointF::dotProduct(loop[i - 1] - origin, normal);
            const double after = QPointF::dotProduct(loop[i] - origin, normal);
            // A point exactly on the line counts as the lower side. A line through a corner is
            // therefore counted consistently, a side lying along the line is skipped, and a closed
            // loop gives an even number of crossings.
            if ((before > 0) == (after > 0))
                continue;
            const QPointF point =
                loop[i - 1] + (loop[i] - loop[i - 1]) * (before / (before - after));
            if (const double along = QPointF::dotProduct(point - origin, direction);
                std::isfinite(along))
                crossings.push_back(along);
        }
    }
    std::ranges::sort(crossings);
    return crossings;
}

} // namespace

QList<QPolygonF> dashesOf(const QPolygonF& path, const std::vector<double>& pattern, double scale,
                          double phase)
{
    double period = 0;
    for (const double dash : pattern)
        period += std::abs(dash * scale);
    double length = 0;
    for (qsizetype i = 1; period > 0 && i < path.size(); ++i)
        length += lengthOf(path[i] - path[i - 1]);
    // One period more than the length needs makes up for what the phase uses. A path of 10 with
    // pattern {3, -2} has period 5 and gets (2 + 1) * 2 = 6 steps. With a period of 0 the length
    // stays 0 and the path is returned whole.
    const double steps = std::ceil(length / period + 1) * double(pattern.size());
    if (!(length > 0 && steps <= mostDashes))
        return {path};

    QList<QPolygonF> dashes;
    PathCursor cursor(path);
    // Brings the phase into one period, negative ones too: -1 with period 5 becomes 4.
    double skipped = phase - std::floor(phase / period) * period;
    for (size_t step = 0; double(step) < steps && !cursor.atEnd(); ++step) {
        const double dash = pattern[step % pattern.size()];
        // The phase is used up entry by entry. With {3, -2} and 4 to skip, the 3 is passed over, 1
        // remains, and the gap starts with 1 left.
        const double left = std::abs(dash * scale) - skipped;
        skipped = std::max(-left, 0.0);
        if (!(left >= 0))
            continue;
        // The cursor must move through gaps as well; only the stretch is dropped.
        if (QPolygonF stretch = cursor.advance(left); dash >= 0)
            dashes << std::move(stretch);
    }
    return dashes;
}

QList<QPolygonF> hatchStrokes(const QList<QPolygonF>& loops, const HatchLine& line)
{
    const QPointF direction = directionOf(line.angle);
    const QPointF normal = perpendicular(direction);
    const double spacing = QPointF::dotProduct(line.offset, normal);

    // Lines are numbered from the one through the base point.
    double first = INFINITY, last = -INFINITY, sides = 0;
    for (const QPolygonF& loop : loops) {
        for (const QPointF point : loop) {
            const double number = QPointF::dotProduct(point - line.base, normal) / spacing;
            first = std::min(first, std::ceil(number));
            last = std::max(last, std::floor(number));
            ++sides;
        }
    }
    const double count = last - first + 1;
    if (!std::isfinite(count) || count < 1)
        return {};

    // Keeps every stride-th line: 5000 lines over 100 sides give ceil(5000 / 2000) = 3. More sides
    // lower the limit further, as each line is tested against them all.
    const double stride = std::ceil(count / std::min(mostHatchLines, mostCrossingTests / sides));
    QList<QPolygonF> strokes;
    for (int i = 0; i * stride < count && strokes.size() < mostHatchStrokes; ++i) {
        const QPointF origin = line.base + line.offset * (first + i * stride);
        const std::vector<double> crossings = crossingsOf(loops, origin, direction);
        for (size_t k = 1; k < crossings.size() && strokes.size() < mostHatchStrokes; k += 2) {
            const QList<QPointF> inside{origin + direction * crossings[k - 1],
                                        origin + direction * crossings[k]};
            // The distance from the line's origin is the phase, so dashes stay in step across
            // separate pieces of one line.
            strokes << dashesOf(inside, line.dashes, 1, crossings[k - 1]);
        }
    }
    return strokes;
}

} // namespace quimbel::cad
