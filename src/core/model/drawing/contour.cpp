/*
 * Searches, links and tidies the segments of a contour list. The searches return pointers into the
 * list, so erasing or reordering its elements makes earlier results stale. OptimiserAngle removes
 * points and duplicates before fusing aligned neighbours, whereas OptimiserUsinage only reorders,
 * so that segments follow one another where they can.
 */
#include "core/model/drawing/contour.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace quimbel {

namespace {

// Excludes `contour` by address, not by value: passing a copy of an element lets that element
// match itself. Returns null when nothing matches.
TContour* firstOtherContour(TListContour& list, const TContour& contour, auto&& matches)
{
    const auto found = std::ranges::find_if(
        list, [&](const TContour& other) { return &other != &contour && matches(other); });
    return found != list.end() ? &*found : nullptr;
}

/// Stretches a segment over another one of the same line; `A1` ends up as the top end.
void absorbAligned(TContour& kept, const TContour& absorbed)
{
    // Ordering by Y, then X, makes the first end the top one, or the left one on a horizontal
    // line. Segments from (0,0) to (0,50) and from (0,50) to (0,80) become (0,0) to (0,80). This
    // holds only for segments already known to be aligned.
    const auto [top, bottom] =
        std::minmax({kept.A1, kept.A2, absorbed.A1, absorbed.A2},
                    [](TPoint p, TPoint q) { return std::pair(p.Y, p.X) < std::pair(q.Y, q.X); });
    kept.A1 = top;
    kept.A2 = bottom;
}

} // namespace

QString TContour::TexteInfo() const
{
    return TCustomA1A2::TexteInfo() +
           tr(", Epaisseur=%1mm, %2").arg(millimetreText(Width), TexteStyloStyle(Style, true));
}

std::optional<ContourHit> Chercher(TListContour& list, TPoint point, double tolerance)
{
    std::optional<ContourHit> nearest;
    for (TContour& contour : list) {
        if (const auto hit = contour.DuPoint(point, tolerance)) {
            nearest = {&contour, hit->part};
            // Each hit tightens the tolerance for the segments that follow, so the last one
            // accepted is the nearest.
            tolerance = hit->distance;
        }
    }
    return nearest;
}

TContour* ChercherIdentiqueA(TListContour& list, const TContour& contour)
{
    return firstOtherContour(list, contour,
                             [&](const TContour& other) { return other.IdentiqueA(contour); });
}

TContour* ChercherAligne(TListContour& list, const TContour& contour)
{
    return firstOtherContour(list, contour, [&](const TContour& other) {
        // Sharing an end is not enough, since a corner does that too; the directions must also
        // agree.
        return other.IsContigu_Exact(contour) && other.CoefDir() == contour.CoefDir();
    });
}

TContour* ChercherContiguA2A1(TListContour& list, const TContour& contour)
{
    return firstOtherContour(list, contour, [&](const TContour& other) {
        return other.A1 == contour.A2 || other.A2 == contour.A2;
    });
}

TContour* HasContigu_A2_AvecEcart(TListContour& list, const TContour& contour, int gap)
{
    return firstOtherContour(list, contour, [&](const TContour& other) {
        return contour.IsContigu_A2_AvecEcart(other, gap).has_value();
    });
}

std::vector<TContour*> ChercherContigu_Tous(TListContour& list, TContour& start)
{
    // One hash of the end points and one breadth-first walk: linear in the number of segments.
    std::unordered_map<TPoint, std::vector<TContour*>> ends;
    ends.reserve(list.size() * 2);
    for (TContour& contour : list) {
        ends[contour.A1].push_back(&contour);
        // A segment reduced to a point is filed once, not twice under the same key.
        if (contour.A2 != contour.A1)
            ends[contour.A2].push_back(&contour);
    }
    std::vector<TContour*> chain{&start};
    std::unordered_set<const TContour*> reached{&start};
    // The chain serves as the queue, growing while it is walked, so it is indexed rather than
    // iterated. Segments are linked only by equal end points: one that ends in the middle of
    // another does not join it.
    for (std::size_t next = 0; next < chain.size(); ++next) {
        const TContour& from = *chain[next];
        for (const TPoint end : {from.A1, from.A2}) {
            for (TContour* neighbour : ends[end]) {
                // Inserting into the set tells whether the segment is new, which ends the walk on
                // closed contours.
                if (reached.insert(neighbour).second)
                    chain.push_back(neighbour);
            }
        }
    }
    return chain;
}

void ModifierAdjacent_Tous(TListContour& list, TContour& model, LineLooks looks)
{
    // The chain includes `model` itself, for which the copy changes nothing.
    for (TContour* contour : ChercherContigu_Tous(list, model))
        looks.copy(model, *contour);
}

void OptimiserNul(TListContour& list)
{
    std::erase_if(list, std::mem_fn(&Span::IsPoint));
}

void OptimiserSuperpose(TListContour& list)
{
    std::set<std::pair<TPoint, TPoint>> seen;
    std::erase_if(list, [&](const TContour& contour) {
        // Sorting the two ends makes a segment equal to its reverse. The first of each group
        // stays; segments that overlap only in part are both kept.
        return !seen.emplace(std::minmax(contour.A1, contour.A2)).second;
    });
}

void OptimiserAngle(TListContour& list)
{
    OptimiserNul(list);
    OptimiserSuperpose(list);
    // Going backwards keeps the index valid after an erase. When the partner stood earlier, the
    // fused segment slides down to the index visited next and can fuse again: 0-50, 50-80 and
    // 80-90 become 0-50 and 50-90, then 0-90.
    for (auto index = std::ssize(list) - 1; index >= 0; --index) {
        if (const TContour* partner = ChercherAligne(list, list[index])) {
            absorbAligned(list[index], *partner);
            // The partner is erased only after its ends have been absorbed, since erasing
            // invalidates the pointer.
            list.erase(list.begin() + (partner - list.data()));
        }
    }
}

void OptimiserUsinage(TListContour& list)
{
    // Segments before `done` are settled and the first one never moves. If nothing follows the
    // previous segment, the one already in place stays and starts a new run.
    for (std::size_t done = 1; done < list.size(); ++done) {
        const auto rest = list.begin() + std::ptrdiff_t(done);
        for (auto next = rest; next != list.end(); ++next) {
            if (next->IsSuivantDe_A2(list[done - 1])) {
                // Brings the follower to the front of the rest and shifts the skipped ones by one
                // place, keeping their order: a, x, b becomes a, b, x when b follows a.
                std::rotate(rest, next, next + 1);
                break;
            }
        }
    }
}

} // namespace quimbel
