/*
 * Keeps wires, texts and numbers attached to their levels while a strip is laid out again.
 * `linkEndsOf` runs before the change and notes for each wire which end lies on the level and
 * whether the other is free. `RetablirLiaisons` runs after it, finds the record of each terminal
 * by address and moves what is attached to the new connection points. The notes are keyed by the
 * address of the wire, so the wires and terminals must remain the same objects in between.
 */
#include "core/model/terminal_strip/editor/link_restoring.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"

#include <cmath>

namespace quimbel {

namespace {

enum class StripSide { A1, A2 };

bool reachesSomething(const TSchema& schematic, const TFilBus& wire, TPoint end)
{
    // The wire passes through its own end, so without leaving it out no end would ever count as
    // free.
    const auto other = [&](const TFilBus* found) { return found != &wire; };
    if (std::ranges::any_of(schematic.ListF.passingThrough(end, wire.Folio), other))
        return true;
    if (schematic.ListS.PointSurBroche(end, wire.Folio))
        return true;
    if (schematic.ListB.PointSurBorne(end, wire.Folio))
        return true;
    return std::ranges::any_of(schematic.ListJ.onFolio(wire.Folio),
                               [&](const TJonction* junction) { return junction->Pos == end; });
}

void judge(const TSchema& schematic, const LevelSide& side, TPoint point, LinkEnds& ends)
{
    if (!side.wire)
        return;
    // If `A1` is not exactly on the point, `A2` is taken as the near end without a check, so the
    // wire must still end on its level here.
    const bool nearIsA1 = side.wire->A1 == point;
    const TPoint far = nearIsA1 ? side.wire->A2 : side.wire->A1;
    ends[side.wire] = {nearIsA1, !reachesSomething(schematic, *side.wire, far)};
}

/// Away from the strip, across it: up or left on side A1, down or right on side A2.
TPoint awayFrom(TPoint point, const TBornier& strip, StripSide side, int length)
{
    // On a horizontal strip, a length of 50 from (100, 200) leads to (100, 150) on side A1 and to
    // (100, 250) on side A2.
    const int signedLength = side == StripSide::A1 ? -length : length;
    if (strip.OrientHV == TOrientationHV::Hori)
        return {point.X, point.Y + signedLength};
    return {point.X + signedLength, point.Y};
}

/// The records point into the schematic under edit, whose lists hand the objects out for writing.
template <typename T>
void placeAt(TListObjetAF<T>& list, const T* object, TPoint point, TPoint offset)
{
    // `Deplacer` takes a distance, hence the subtraction. For point (100, 200), offset (5, -10)
    // and an object at (95, 150), the move is (10, 40) and ends at (105, 190).
    if (object)
        list.change(*object).Deplacer(point + offset - object->Pos);
}

void relayWire(TSchema& schematic, const TBornier& strip, const LevelSide& side, TPoint point,
               StripSide which, const LinkEnds& ends)
{
    TFilBus& wire = schematic.ListF.change(*side.wire);
    const auto found = ends.find(side.wire);
    // A wire that was not judged takes the defaults of `LinkEnd` and is laid again as a free stub.
    const LinkEnd end = found == ends.end() ? LinkEnd{} : found->second;
    if (end.farFree) {
        const TPoint span = wire.A2 - wire.A1;
        // Measured before the ends are overwritten; a span of (30, 40) gives 50.
        const int length = int(std::lround(std::hypot(double(span.X), double(span.Y))));
        // From here on `A1` is the end on the level, even if it was `A2` before.
        wire.A1 = point;
        wire.A2 = awayFrom(point, strip, which, length);
        return;
    }
    TPoint& near = end.nearIsA1 ? wire.A1 : wire.A2;
    // A wire whose level has not moved needs no change and no line in the journal.
    if (near == point)
        return;
    near = point;
    journal().Texte(tr("Liaison reliée à un autre objet, son autre extrémité reste en place: ") +
                        wire.TexteInfo(TexteFolio(schematic, wire.Folio, TCodeFormatFolio::f_2p)),
                    journalWarningColor);
}

void restoreSide(TSchema& schematic, const TBornier& strip, const LevelSide& side, TPoint point,
                 StripSide which, const LinkEnds& ends)
{
    if (side.wire)
        relayWire(schematic, strip, side, point, which, ends);
    placeAt(schematic.ListT, side.text, point, side.textOffset);
    placeAt(schematic.ListN, side.number, point, side.numberOffset);
}

} // namespace

LinkEnds linkEndsOf(const TSchema& schematic, const TListEnrBorne& records)
{
    LinkEnds ends;
    for (const TEnrBorne& record : records) {
        // Records inserted ahead of their terminal have no connection points to compare with.
        if (!record.Borne)
            continue;
        for (int level = 1; level <= record.NbEtage; ++level) {
            const TEtageBorne& deck = record.Borne->Etage[level];
            judge(schematic, record.Etage[level].A1, deck.A1, ends);
            judge(schematic, record.Etage[level].A2, deck.A2, ends);
        }
    }
    return ends;
}

void RetablirLiaisons(TSchema& schematic, const TBornier& strip, const TListEnrBorne& records,
                      const LinkEnds& ends)
{
    // One look-up per terminal, however long the strip.
    std::unordered_map<const TBorne*, const TEnrBorne*> byTerminal;
    for (const TEnrBorne& record : records) {
        // If two records name the same terminal, `try_emplace` keeps the first.
        if (record.Borne)
            byTerminal.try_emplace(record.Borne, &record);
    }
    for (const TBorne& terminal : strip.LBorne) {
        const auto found = byTerminal.find(&terminal);
        // A terminal without a record, such as a new one, has nothing to put back.
        if (found == byTerminal.end())
            continue;
        const TEnrBorne* record = found->second;
        // The two counts may differ after an edit. With 3 levels in the strip and 2 in the record,
        // only levels 1 and 2 are treated.
        for (int level = 1; level <= std::min(terminal.NbEtage(), record->NbEtage); ++level) {
            const TEtageBorne& deck = terminal.Etage[level];
            restoreSide(schematic, strip, record->Etage[level].A1, deck.A1, StripSide::A1, ends);
            restoreSide(schematic, strip, record->Etage[level].A2, deck.A2, StripSide::A2, ends);
        }
    }
}

} // namespace quimbel
