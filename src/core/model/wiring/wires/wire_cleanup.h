#pragma once

#include "core/model/wiring/junction.h"
#include "core/model/wiring/wire_list.h"

namespace quimbel {

class TListSym;

/// Removes the segments of no length. Returns how many.
int OptimiserNul(TListFBu& wires);
/// Keeps the first of identical segments. Returns how many were removed.
int OptimiserSuperpose(TListFBu& wires);

/// Does both, then makes one segment of each straight run. Two segments stay apart where they
/// meet on a pin, or on the end of a third with no junction: merging would break the net there.
void OptimiserAngle(TListFBu& wires, const TListSym& symbols, const TListJon& junctions);
/// The same on one folio.
void OptimiserAngle(TListFBu& wires, const TListSym& symbols, const TListJon& junctions, int folio);

/// The junctions that the T meetings of a folio lack, for the caller to colour and add.
std::vector<TJonction> PlacerJonctionSiFilEnT(const TListFBu& wires, int folio,
                                              const TListJon& junctions);

} // namespace quimbel
