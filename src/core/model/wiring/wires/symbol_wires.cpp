/*
 * Handles the conductors around a symbol when it is placed, moved or taken away. For a move, each
 * wire on a pin is turned so that its A2 is on the symbol, then its free end is examined for a
 * junction or a continuing wire. For placing and removal, pairs of facing pins decide where a
 * conductor is opened and where two pieces are closed again. The links and selections hold
 * pointers to wires of the list, which several of these functions change in place.
 */
#include "core/model/wiring/wires/symbol_wires.h"

#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/symbol.h"
#include "core/model/wiring/junction.h"

namespace quimbel {
namespace {

auto endsOnPinOf(const TSymbole& symbol)
{
    return [&symbol](const TFilBus& wire) {
        return wire.IsFil() && (symbol.PointSur(wire.A1) || symbol.PointSur(wire.A2));
    };
}

bool CoupleBrSurFil(const TFilBus& wire, const T2Broche& pins)
{
    // Both pins must lie between the ends, so a wire that already stops on one of them is not a
    // candidate for cutting.
    return wire.IsFil() && wire.passesBetweenEnds(pins.B1->Pos) &&
           wire.passesBetweenEnds(pins.B2->Pos);
}

/// The wire stops at the first pin. Returns the part that goes on from the second.
TFilBus CouperFilAvec2Br(TFilBus& wire, const T2Broche& pins)
{
    TFilBus gap(pins.B1->Pos, pins.B2->Pos, wire.Folio);
    // Both segments are put in the same order, so gap.A1 is the pin nearer to wire.A1. A wire from
    // X 0 to 100 over pins at 60 and 40 leaves pieces 0 to 40 and 60 to 100.
    gap.Ordonner();
    wire.Ordonner();
    // The copy must be taken before A2 is moved: it brings the far end and the other attributes to
    // the second piece.
    TFilBus rest = wire;
    wire.A2 = gap.A1;
    rest.A1 = gap.A2;
    return rest;
}

/// Finds what holds the free end of a wire that is about to be dragged.
void followFreeEnd(TLiaisonFS& link, TListFBu& wires, TListJon& junctions)
{
    TFilBus& wire = *link.F1;
    const TPoint end = wire.A1;
    if (wires.NombreDeFil_Entre(end, wire.Folio) == 1)
        link.J1 = junctions.PointSurJonction(end, wire.Folio);
    // The wire itself is one of the two, so exactly one other wire continues it. With more, or
    // none, F2 stays null.
    if (wires.NombreDeFil_Bout(end, wire.Folio) != 2)
        return;

    link.F2 = wires.ChercherSur1Point(end, wire.Folio, TTipeCableFil::fil, &wire).front();
    // At a bend, or on an oblique wire, F2 and J1 stay as found and neither wire is altered.
    if (wire.IsOblique() || link.F2->Orientation() != wire.Orientation())
        return;
    if (link.J1) {
        link.F2 = nullptr;
        link.J1 = nullptr;
    } else {
        // With F2 from X 0 to 50 and the wire from 50 to 80, the wire becomes 0 to 80 and F2
        // shrinks to the point 0. F2 stays set in the link.
        wire.A1 = link.F2->A2 = link.F2->A1;
    }
}

} // namespace

TLiaisonFS::TLiaisonFS(bool autoConnect, TFilBus& wire) : AutoConnect(autoConnect), F1(&wire)
{
    CalculerChamp();
}

void TLiaisonFS::CalculerChamp()
{
    F1H = F1->IsHorizontal();
    F1V = F1->IsVertical();
}

Wires ChercherFilSurSymbole(const TListFBu& wires, const TSymbole& symbol)
{
    return wires.onFolio(symbol.Folio, endsOnPinOf(symbol));
}

Selection<TFilBus> ChercherFilSurSymbole(TListFBu& wires, const TSymbole& symbol)
{
    return wires.onFolio(symbol.Folio, endsOnPinOf(symbol));
}

std::vector<TLiaisonFS> ChercherFilSurSymbole(TListFBu& wires, const TSymbole& symbol,
                                              TListJon& junctions)
{
    std::vector<TLiaisonFS> links;
    for (TFilBus* wire : ChercherFilSurSymbole(wires, symbol)) {
        // The turn comes before the link is made: A2 is then on a pin, and testing A1 alone tells
        // whether both ends are.
        if (!symbol.PointSur(wire->A2))
            wire->Permuter();
        TLiaisonFS& link = links.emplace_back(symbol.PointSur(wire->A1), *wire);
        if (!link.AutoConnect)
            followFreeEnd(link, wires, junctions);
    }
    return links;
}

Wires ChercherFilSousSymbole(const TListFBu& wires, const TSymbole& symbol)
{
    const auto pairs = Chercher2BrFaceAFace(symbol);
    return wires.onFolio(symbol.Folio, [&](const TFilBus& wire) {
        return std::ranges::any_of(pairs, [&](auto& pins) { return CoupleBrSurFil(wire, pins); });
    });
}

void CouperFilSousSymbole(TListFBu& wires, const TSymbole& symbol)
{
    const auto pairs = Chercher2BrFaceAFace(symbol);
    for (TFilBus* wire : wires.onFolio(symbol.Folio)) {
        for (const T2Broche& pins : pairs) {
            if (CoupleBrSurFil(*wire, pins))
                wires.push_back(CouperFilAvec2Br(*wire, pins));
        }
    }
}

Selection<TFilBus> RetablirFilSousSymbole(TListFBu& wires, const TSymbole& symbol)
{
    Selection<TFilBus> rejoined;
    for (const T2Broche& pins : Chercher2BrFaceAFace(symbol)) {
        const auto atFirst = wires.endingAt(pins.B1->Pos, symbol.Folio);
        const auto atSecond = wires.endingAt(pins.B2->Pos, symbol.Folio);
        // Each pin must have exactly one wire ending there. Equal selections mean a single wire
        // joining both pins, which would otherwise absorb itself and be removed.
        if (atFirst.size() != 1 || atSecond.size() != 1 || atFirst == atSecond)
            continue;

        TFilBus* kept = atFirst.front();
        TFilBus* absorbed = atSecond.front();
        const auto [low, high] = std::minmax({kept->A1, kept->A2, absorbed->A1, absorbed->A2});
        const TFilBus whole(low, high, symbol.Folio);
        // The segment between the extreme points must be straight and parallel to both pieces, so
        // two pieces that turn a corner at the symbol stay apart.
        if (whole.IsOblique() || !whole.isParallelTo(*kept) || !whole.isParallelTo(*absorbed))
            continue;

        kept->A1 = low;
        kept->A2 = high;
        // A wire rejoined by an earlier pair may be absorbed by this one. It must leave the result
        // before it leaves the list, or the caller would get a dangling pointer. Taking out kept
        // as well prevents a double entry.
        std::erase_if(rejoined, [&](TFilBus* wire) { return wire == kept || wire == absorbed; });
        rejoined.push_back(kept);
        wires.remove(absorbed);
    }
    return rejoined;
}

} // namespace quimbel
