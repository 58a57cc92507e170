/*
 * Joins straight strokes in two passes. The first gives each stroke an exact integer key for its
 * line, sorts by it and sweeps once, joining strokes that overlap, touch or lie within the
 * distance tolerance. The second runs only with a tolerance set, and looks up stroke starts in a
 * grid to join strokes of nearly one line. The work is done on copies held by the merger, so the
 * caller's list changes only after both passes have finished.
 */
#include "core/model/drawing_import/stroke_merge.h"

#include "core/model/drawing/drawing.h"

#include <QHash>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quimbel {
namespace {

/// Polled once in so many strokes.
constexpr int stopPollInterval = 256;

/// The line that a stroke lies on, exactly: its reduced direction and its offset from the origin,
/// and where the stroke starts and ends along it.
struct LineKey {
    // The direction (dx, dy) is divided by its greatest common divisor. The offset is the same for
    // every point of the line, and start and end are positions along it in units that grow with
    // the length of (dx, dy).
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    std::int64_t offset = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

LineKey keyOf(const TDessinDsT& stroke)
{
    std::int64_t dx = std::int64_t{stroke.A2.X} - stroke.A1.X;
    std::int64_t dy = std::int64_t{stroke.A2.Y} - stroke.A1.Y;
    // A stroke of no length has a divisor of 0, and the floor of 1 keeps the divisions below
    // valid.
    const std::int64_t divisor = std::max<std::int64_t>(std::gcd(dx, dy), 1);
    dx /= divisor;
    dy /= divisor;
    // Opposite strokes must share one key, so the direction is made to point right, or towards
    // larger Y when vertical: (-2, -4) reduces to (-1, -2) and becomes (1, 2).
    if (dx < 0 || (dx == 0 && dy < 0)) {
        dx = -dx;
        dy = -dy;
    }
    const auto along = [&](TPoint point) { return point.X * dx + point.Y * dy; };
    // For the line through (0, 1) and (1, 3) the direction is (1, 2), and both ends give the
    // offset 1: 1*1 - 2*0 and 1*3 - 2*1. Whole numbers let lines be compared without rounding.
    return {dx, dy, dx * stroke.A1.Y - dy * stroke.A1.X, along(stroke.A1), along(stroke.A2)};
}

class Merger {
public:
    Merger(std::vector<TDessinDsT> strokes, const MergeTolerances& tolerances,
           const StopRequest& stopRequested)
        : strokes_(std::move(strokes)), tolerances_(tolerances), stopRequested_(stopRequested)
    {
        for (TDessinDsT& stroke : strokes_)
            stroke.Ordonner_Ligne();
    }

    /// False when stopped.
    bool run()
    {
        // The exact pass comes first, so that the pairwise search of the second has fewer strokes
        // to try.
        if (!joinAlongLines())
            return false;
        if (tolerances_.distance > 0 || tolerances_.slope > 0)
            return joinNearEnds();
        return true;
    }

    std::vector<TDessinDsT> result() &&
    {
        std::vector<TDessinDsT> kept;
        for (std::size_t index = 0; index < strokes_.size(); ++index) {
            // The flags are filled only by joinNearEnds; while they are empty every stroke is
            // kept.
            if (alive_.empty() || alive_[index])
                kept.push_back(std::move(strokes_[index]));
        }
        return kept;
    }

private:
    bool stopped(std::size_t step) const
    {
        // The request is called only at steps that are multiples of the interval, such as 0, 256
        // and 512. An empty request never stops the merge.
        return step % stopPollInterval == 0 && stopRequested_ && stopRequested_();
    }

    /// Strokes of one line, sorted along it, join wherever one reaches the next.
    bool joinAlongLines()
    {
        std::vector<LineKey> keys;
        keys.reserve(strokes_.size());
        for (TDessinDsT& stroke : strokes_) {
            LineKey key = keyOf(stroke);
            // Each stroke runs the way of its line's direction while they are joined.
            if (key.start > key.end) {
                stroke.Permuter();
                std::swap(key.start, key.end);
            }
            keys.push_back(key);
        }
        std::vector<std::size_t> order(strokes_.size());
        std::iota(order.begin(), order.end(), 0);
        // Indices are sorted rather than strokes, so keys and strokes still match by position. The
        // index as last criterion gives equal keys a fixed order.
        std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
            const LineKey& p = keys[a];
            const LineKey& q = keys[b];
            return std::tie(p.dx, p.dy, p.offset, p.start, a) <
                   std::tie(q.dx, q.dy, q.offset, q.start, b);
        });

        std::vector<TDessinDsT> joined;
        for (std::size_t step = 0; step < order.size();) {
            if (stopped(step))
                return false;
            const std::size_t first = order[step];
            TDessinDsT current = strokes_[first];
            LineKey reach = keys[first];
            // Positions along the line are scaled by the length of its direction, so the tolerance
            // must be too: with direction (3, 4) a distance of 2 becomes a slack of 10.
            const double slack = tolerances_.distance * std::hypot(double(reach.dx), reach.dy);
            // All strokes of no length have the same key of zeros wherever they lie, so a point
            // must not absorb the next one.
            for (++step; step < order.size() && !current.IsPoint(); ++step) {
                const LineKey& next = keys[order[step]];
                const bool sameLine =
                    next.dx == reach.dx && next.dy == reach.dy && next.offset == reach.offset;
                // The starts are sorted, so the first gap wider than the slack ends the run. An
                // overlap gives a negative gap and always passes.
                if (!sameLine || double(next.start - reach.end) > slack)
                    break;
                // A stroke that ends within the reach is swallowed without moving the end: 0 to
                // 10, 2 to 5 and 8 to 14 become 0 to 14.
                if (next.end > reach.end) {
                    reach.end = next.end;
                    current.A2 = strokes_[order[step]].A2;
                }
            }
            current.Ordonner_Ligne();
            joined.push_back(std::move(current));
        }
        strokes_ = std::move(joined);
        return true;
    }

    QPoint cellOf(TPoint point) const { return {point.X / cell_, point.Y / cell_}; }

    /// Strokes of nearly one line join where the end of one lies near the start of the other.
    bool joinNearEnds()
    {
        // A cell is at least as wide as the tolerance, so a start near enough to an end lies in
        // its cell or one of the eight around it. The minimum of 1 avoids a division by zero when
        // only the slope has a tolerance.
        cell_ = std::max(1, int(std::ceil(tolerances_.distance)));
        alive_.assign(strokes_.size(), true);
        // The index is built once: a stroke's A1 never moves during this pass, and absorbed
        // strokes stay in it but are skipped by their flag.
        QMultiHash<QPoint, std::size_t> starts;
        for (std::size_t index = 0; index < strokes_.size(); ++index)
            starts.insert(cellOf(strokes_[index].A1), index);

        for (std::size_t index = 0; index < strokes_.size(); ++index) {
            if (stopped(index))
                return false;
            // Each join moves the end of the stroke, so the search starts again around the new end
            // until nothing follows.
            while (alive_[index] && absorbNext(index, starts)) {
            }
        }
        return true;
    }

    bool absorbNext(std::size_t index, const QMultiHash<QPoint, std::size_t>& starts)
    {
        TDessinDsT& current = strokes_[index];
        const QPoint around = cellOf(current.A2);
        for (int x = around.x() - 1; x <= around.x() + 1; ++x) {
            for (int y = around.y() - 1; y <= around.y() + 1; ++y) {
                for (auto found = starts.find({x, y});
                     found != starts.end() && found.key() == QPoint(x, y); ++found) {
                    const std::size_t other = found.value();
                    if (other == index || !alive_[other])
                        continue;
                    const auto joined = current.AlignerAvec(strokes_[other], tolerances_.distance,
                                                            tolerances_.slope);
                    // A join that would move the start is refused, because the grid would then
                    // hold the stroke under an outdated cell.
                    if (!joined || joined->A1 != current.A1)
                        continue;
                    current.A2 = joined->A2;
                    alive_[other] = false;
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<TDessinDsT> strokes_;
    std::vector<bool> alive_;
    MergeTolerances tolerances_;
    // Only a reference is held, so the request must outlive the merger.
    const StopRequest& stopRequested_;
    int cell_ = 1;
};

} // namespace

double MergeCounts::reduction() const
{
    // For example, 200 strokes merged into 50 give 75 percent.
    constexpr double percent = 100;
    return before == 0 ? 0 : percent * (before - after) / before;
}

std::optional<MergeCounts> mergeStrokes(TListDst& drawings, const MergeTolerances& tolerances,
                                        const StopRequest& stopRequested)
{
    std::vector<TDessinDsT> strokes;
    for (const TDessinDsT& drawing : drawings) {
        if (drawing.IsLigne())
            strokes.push_back(drawing);
    }
    Merger merger(std::move(strokes), tolerances, stopRequested);
    // Counted from the list, since the copies have already been moved into the merger.
    const int before = int(std::ranges::count_if(
        drawings, [](const TDessinDsT& drawing) { return drawing.IsLigne(); }));
    if (!merger.run())
        return std::nullopt;

    drawings.removeIf([](const TDessinDsT& drawing) { return drawing.IsLigne(); });
    std::vector<TDessinDsT> merged = std::move(merger).result();
    for (TDessinDsT& stroke : merged)
        drawings.push_back(std::move(stroke));
    return MergeCounts{before, int(merged.size())};
}

} // namespace quimbel
