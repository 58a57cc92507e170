/*
 * Relates conductors to the cable definitions drawn over them, and wires of both kinds to the
 * terminals where they end. The searches gather candidates and leave the geometry to tests such as
 * FilDessous, BrinDessous and endsAt. Their results are pointers into the lists passed in, so they
 * hold only as long as those elements do.
 */
#include "core/model/wiring/wires/attached_wires.h"

#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_list.h"
#include "core/model/terminal_strip/terminal_strip.h"
#include "core/model/wiring/wires/wire_index.h"
#include "core/model/wiring/wires/wire_selection.h"

namespace quimbel {

Wires ChercherFilSurDefCable(const TListFBu& wires, const TDefCable& cable)
{
    Wires found = wires.onFolio(
        cable.Folio, [&](const TFilBus& wire) { return wire.IsFil() && FilDessous(cable, wire); });
    sortWires(found, WireOrder::AcrossCable);
    return found;
}

Selection<const TDefCable> ChercherDefCableDessous(const Wires& wires, const TListDefCable& cables)
{
    Selection<const TDefCable> found;
    // conductorsOf filters its own copy, so the caller's selection keeps its cables.
    for (const TFilBus* wire : conductorsOf(wires)) {
        if (const TDefCable* cable = cables.FilDessous(*wire))
            found.push_back(cable);
    }
    return found;
}

std::optional<CableCore> ChercherBrinCableDessous(const Wires& wires, const TListDefCable& cables)
{
    // The order of the wires comes first: a core on an earlier wire wins, whatever the place of
    // its cable in the list.
    for (const TFilBus* wire : conductorsOf(wires)) {
        for (const TDefCable* cable : cables.onFolio(wire->Folio)) {
            if (const TBrinCable* core = BrinDessous(*cable, *wire))
                return CableCore{cable, core};
        }
    }
    return std::nullopt;
}

Selection<TFilBus> ChercherFilBusSurBornier(TListFBu& wires, const TBornier& strip)
{
    return wires.onFolio(strip.Folio, [&](const TFilBus& wire) {
        // One end is enough, and a wire with both ends on the strip is still listed once.
        return strip.PointSurBorne0(wire.A1) || strip.PointSurBorne0(wire.A2);
    });
}

Selection<TFilBus> ChercherFilBusSur1Borne(TListFBu& wires, const TBorne& terminal)
{
    return wires.onFolio(terminal.Folio, [&](const TFilBus& wire) {
        return std::ranges::any_of(terminal.levels(), [&](const TEtageBorne& level) {
            return wire.endsAt(level.A1) || wire.endsAt(level.A2);
        });
    });
}

} // namespace quimbel
