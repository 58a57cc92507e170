#pragma once

// The wires that run under a cable definition or end on a terminal strip.

#include "core/model/wiring/wire_list.h"

namespace quimbel {

class TBorne;
class TBornier;
class TDefCable;
class TListDefCable;
struct TBrinCable;

/// The conductors that the definition crosses, in the order of its cores.
Wires ChercherFilSurDefCable(const TListFBu& wires, const TDefCable& cable);

/// For each conductor, the first definition drawn over it. One may come several times.
Selection<const TDefCable> ChercherDefCableDessous(const Wires& wires, const TListDefCable& cables);

struct CableCore {
    const TDefCable* cable = nullptr;
    const TBrinCable* core = nullptr;
};

/// The first core that stands on one of these conductors.
std::optional<CableCore> ChercherBrinCableDessous(const Wires& wires, const TListDefCable& cables);

/// The segments of either kind that end on a terminal of the strip, or on that terminal.
Selection<TFilBus> ChercherFilBusSurBornier(TListFBu& wires, const TBornier& strip);
Selection<TFilBus> ChercherFilBusSur1Borne(TListFBu& wires, const TBorne& terminal);

} // namespace quimbel
