/*
 * Cuts a newly drawn horizontal or vertical wire where symbols sit on it, and counts the pins at a
 * wire's ends. The pins in line with the wire are sorted from its left or top, then walked with
 * one open start point: a pin that faces back closes a piece, another opens the next.
 */
#include "core/model/schematic/symbols/wire_cutting.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/model/symbol/symbol_list.h"
#include "core/model/wiring/wire.h"

namespace quimbel {

namespace {

bool facesWireStart(const TBroche& pin)
{
    return pin.Sens == TSens::gauche || pin.Sens == TSens::haut;
}

/// The pins that lie along a horizontal or vertical wire, from its left or its top.
TListBro pinsAlongWire(const TListSym& symbols, const TFilBus& wire)
{
    TListBro pins;
    for (const TSymbole* symbol : symbols.onFolio(wire.Folio)) {
        for (const TBroche& pin : symbol->LBr) {
            const bool inLine = wire.IsHorizontal() ? pin.isHorizontal() : pin.isVertical();
            if (inLine && PointDansRectangle(pin.Pos, wire.A1, wire.A2))
                pins.push_back(pin);
        }
    }
    // Where two symbols touch, the pin that leaves the first comes before the one that enters the
    // second.
    std::ranges::stable_sort(
        pins, {}, [](const TBroche& pin) { return std::pair(pin.Pos, facesWireStart(pin)); });
    return pins;
}

} // namespace

std::optional<std::vector<TFilBus>> CouperFilSiSymbole(const TListSym& symbols, const TFilBus& wire)
{
    const TListBro pins = wire.HoriVerti() ? pinsAlongWire(symbols, wire) : TListBro();
    if (TouteMemeSens(pins))
        return {};

    std::vector<TFilBus> pieces;
    std::optional<TPoint> start = std::min(wire.A1, wire.A2);
    const auto endPieceAt = [&](TPoint end) {
        // A pin right on the open start would give a piece of no length, which is dropped.
        if (start && *start != end)
            pieces.emplace_back(*start, end, wire.Folio, wire.CaracFil());
        // Nothing is open inside a symbol, so a second closing pin in a row adds no piece.
        start.reset();
    };
    // On a wire from 0 to 100 with pins at 30 (facing left) and 60 (facing right), the pieces are
    // 0-30 and 60-100.
    for (const TBroche& pin : pins) {
        if (facesWireStart(pin))
            endPieceAt(pin.Pos);
        else
            start = pin.Pos;
    }
    endPieceAt(std::max(wire.A1, wire.A2));
    return pieces;
}

int NbBrocheRelierAuFil(const TListSym& symbols, const TFilBus& wire)
{
    return symbols.NombreDeBrocheAuPoint(wire.A1, wire.Folio) +
           symbols.NombreDeBrocheAuPoint(wire.A2, wire.Folio);
}

} // namespace quimbel
