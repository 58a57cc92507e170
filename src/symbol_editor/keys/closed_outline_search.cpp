/*
 * Turns loose outlines that meet end to end into one closed zone. ChercherContourFerme finds the
 * outline under the point, orders the ends of all outlines inside an undoable edit and hands the
 * list to findClosedChain. That search walks from end to end through an EndIndex until it is back
 * at its starting point. On success the outlines used are erased and a zone with the chain's
 * corners takes their place; otherwise the edit is left uncommitted.
 */
#include "symbol_editor/keys/closed_outline_search.h"

#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/window/symbol_window.h"

#include <QHash>

#include <cmath>
#include <set>

namespace quimbel::plenor {

namespace {

constexpr int joinGap = 5;
constexpr int leastOutlines = 3;

/// The outlines' ends by cells of the gap's size, so that a join is looked for among
/// neighbours only: the search stays linear in the number of outlines.
class EndIndex {
public:
    explicit EndIndex(const std::vector<TContour>& outlines) : outlines_(outlines)
    {
        for (int index = 0; index < int(outlines.size()); ++index) {
            cells_.insert(cellOf(outlines[index].A1), index);
            cells_.insert(cellOf(outlines[index].A2), index);
        }
    }

    /// The first outline of the list, other than the taken ones, with an end within the gap of
    /// `point`; its first end is tried before its second.
    std::optional<std::pair<int, bool>> firstJoined(TPoint point,
                                                    const std::vector<bool>& taken) const
    {
        // The set drops the double entry of an outline with both ends nearby and sorts the
        // indexes, so that the lowest one wins whatever order the hash gives.
        std::set<int> candidates;
        const QPoint cell = cellOf(point);
        // A cell is as wide as the gap, so an end within reach lies at most one cell away: X = 4
        // is in cell 0 and X = 9 in cell 1.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (const int index : cells_.values(cell + QPoint(dx, dy)))
                    candidates.insert(index);
            }
        }
        for (const int index : candidates) {
            if (taken[index])
                continue;
            if (DistancePoints(point, outlines_[index].A1) <= joinGap)
                return std::pair{index, false};
            if (DistancePoints(point, outlines_[index].A2) <= joinGap)
                return std::pair{index, true};
        }
        return std::nullopt;
    }

private:
    static QPoint cellOf(TPoint point)
    {
        // Floor keeps the cells equally wide across zero: −1 goes to cell −1, where an integer
        // division would put it in cell 0.
        return {int(std::floor(double(point.X) / joinGap)),
                int(std::floor(double(point.Y) / joinGap))};
    }

    // Held by reference: the list must outlive the index and keep its ends unchanged meanwhile.
    const std::vector<TContour>& outlines_;
    QMultiHash<QPoint, int> cells_;
};

} // namespace

// `start` must be a valid index. The walk takes the first join it finds and never goes back to try
// another, so a branch that leads nowhere ends the search. Each round takes one more outline,
// which bounds the loop by the length of the list.
std::optional<ClosedChain> findClosedChain(const std::vector<TContour>& ordered, int start)
{
    const EndIndex ends(ordered);
    std::vector<bool> taken(ordered.size(), false);
    ClosedChain chain{.corners = {ordered[start].A1}, .outlines = {}};
    const TPoint origin = ordered[start].A1;
    TPoint tail = ordered[start].A2;
    int current = start;
    for (;;) {
        taken[current] = true;
        const auto next = ends.firstJoined(tail, taken);
        if (!next)
            return std::nullopt;
        const auto [index, reversed] = *next;
        const TContour& joined = ordered[index];
        const TPoint near = reversed ? joined.A2 : joined.A1;
        // Two ends that meet loosely share one corner halfway: (100, 0) and (100, 4) give (100,
        // 2). The first corner stays exactly at the start's A1.
        chain.corners.push_back(MilieuDeuxPoints(tail, near));
        chain.outlines.push_back(current);
        current = index;
        tail = reversed ? joined.A1 : joined.A2;
        // Tested only after a join, so a single outline whose own ends meet does not count as
        // closed. There are as many corners as outlines: three sides give three corners.
        if (DistancePoints(tail, origin) <= joinGap) {
            chain.outlines.push_back(current);
            return chain;
        }
    }
}

void ChercherContourFerme(TChild& window, TPoint point)
{
    const PointerEvent at =
        PointerEvent::at(window.viewport().ModeleVersEcran(point), window.viewport());
    const Hit<TContour> under = SymbolPicker(window, at, point).ContourSousPoint();
    if (!under) {
        AfficherMessage(tr("Aucun contour sous le curseur de la souris"));
        return;
    }
    // This counts all the outlines of the symbol, not those of the chain, which is not known yet.
    if (window.symbol().LCo.size() < leastOutlines) {
        AfficherMessage(tr("Il faut au minimum 3 contours pour définir un contour fermé"));
        return;
    }

    SymbolEdit edit(window, tr("Recherche d'un contour fermé"));
    TSymbole& symbol = edit.document().symbol();
    // Each outline is ordered in place and the list keeps its sequence, so the index found under
    // the cursor still holds.
    for (TContour& outline : symbol.LCo)
        outline.Ordonner();
    const int start = under.index;
    const std::optional<ClosedChain> chain = findClosedChain(symbol.LCo, start);
    if (!chain) {
        window.AfficherTexteBarreEtat(tr("BG: ") + tr("Aucun contour fermé trouvé"));
        return; // The edit rolls back: the outlines stay as they were.
    }
    const std::set<int> used(chain->outlines.begin(), chain->outlines.end());
    // Erased from the highest index down, because each erasure shifts those after it: removing 2
    // before 5 would make 5 point at the former 6.
    for (auto index = used.rbegin(); index != used.rend(); ++index)
        symbol.LCo.erase(symbol.LCo.begin() + *index);
    TZoneDessin zone;
    zone.LPt = chain->corners;
    zone.Trait.Color = clBlack;
    zone.Trait.ColorDef = false;
    zone.Interieur.Style = TBrushStyle::bsClear;
    symbol.LZo.push_back(zone);
    edit.commit();
    window.AfficherTexteBarreEtat(tr("BG: ") + tr("Nombre de points du contour fermé trouvé: ") +
                                  QString::number(chain->corners.size()));
}

} // namespace quimbel::plenor
