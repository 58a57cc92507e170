/*
 * Repeats a new folio reference on the parallel wires beside it. One pass runs for each requested
 * direction, and pairs the wires found at the start with those found at the arrival by their
 * index. A difference in their numbers is reported after the copies are added, and does not remove
 * them.
 */
#include "schematic_editor/tools/marking/reference_repetition.h"

#include "core/foundation/interaction/messages.h"

namespace quimbel::zarvel {

namespace {

constexpr int spareArrivalPitch = 400;

/// The wires parallel to the one that ends on that side, and that end level with it.
Wires wiresBeside(const TSchema& schema, const TRenvoiFolio& reference, int side, bool verticals,
                  int maxMillimetres)
{
    const T1RenvoiFolio& end = reference.R[side];
    const int folio = reference.folioOf(side);
    if (verticals) {
        // On verticals the side plays no part: a reference heading up looks for second ends,
        // otherwise for first ends.
        const int wireEnd = end.Sens == TSens::haut ? 2 : 1;
        return schema.ListF.ChercherFilVertiADroite(end.Pos, folio, wireEnd, maxMillimetres);
    }
    // A wire leaves to the right by its right end, and arrives heading right by its left one.
    const int wireEnd = (end.Sens == TSens::droite) == (side == 1) ? 2 : 1;
    // Side 1 heading right gives end 2, and side 2 heading right gives end 1; heading left swaps
    // the two.
    return schema.ListF.ChercherFilHoriDessous(end.Pos, folio, wireEnd, maxMillimetres);
}

// The coordinate that differs from one parallel wire to the next, returned by reference so that
// the caller can assign it.
int& across(TPoint& point, bool verticals)
{
    return verticals ? point.X : point.Y;
}

int levelOf(const TFilBus& wire, bool verticals)
{
    return verticals ? wire.A1.X : wire.A1.Y;
}

void repeatOnWires(TSchema& schema, TRenvoiFolio copy, bool verticals, int maxMillimetres)
{
    // The arrival may lie the other way from the start, so its orientation is worked out
    // separately.
    const bool arrivesOnVerticals = copy.R[2].Sens == TSens::haut || copy.R[2].Sens == TSens::bas;
    const Wires starts = wiresBeside(schema, copy, 1, verticals, maxMillimetres);
    const Wires arrivals = wiresBeside(schema, copy, 2, arrivesOnVerticals, maxMillimetres);
    for (std::size_t index = 0; index < starts.size(); ++index) {
        across(copy.R[1].Pos, verticals) = levelOf(*starts[index], verticals);
        int& arrival = across(copy.R[2].Pos, arrivesOnVerticals);
        // An arrival without a wire is set one pitch beyond the previous copy, whose position the
        // variable still holds. With three starts and a single arrival wire at 2000, the copies
        // arrive at 2000, 2400 and 2800.
        arrival = index < arrivals.size() ? levelOf(*arrivals[index], arrivesOnVerticals)
                                          : arrival + spareArrivalPitch;
        schema.ListR.push_back(copy);
    }
    // Neither list contains the wire of the reference itself, hence the added 1 in both counts.
    // Surplus arrival wires get no copy.
    if (starts.size() != arrivals.size()) {
        AfficherMessage(tr("Le nombre de conducteurs du départ ( %1 )\r"
                           "est différent à l'arrivée ( %2 ).\r\r"
                           "Vérifier le schéma et corriger manuellement.")
                            .arg(starts.size() + 1)
                            .arg(arrivals.size() + 1));
    }
}

} // namespace

// Both passes may run; each works on its own copy, so the second starts from the original
// positions.
void RepeterRenvoiFolio(TSchema& schema, const TRenvoiFolio& reference,
                        const ReferenceRepetition& repetition)
{
    if (repetition.onVerticals)
        repeatOnWires(schema, reference, true, repetition.maxMillimetres);
    if (repetition.onHorizontals)
        repeatOnWires(schema, reference, false, repetition.maxMillimetres);
}

} // namespace quimbel::zarvel
