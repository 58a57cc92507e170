#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "core/model/object/object_list.h"

// Rails and ducts under the move tool: by their outline, an end stretches them and any other
// part moves them; by their label, the label moves. The delete tool's handlers call the
// deletions below.

namespace quimbel::mokran {

std::optional<MoveTarget> moveRail(const CabinetPick& pick);
std::optional<MoveTarget> moveRailLabel(const CabinetPick& pick);
std::optional<MoveTarget> moveDuct(const CabinetPick& pick);
std::optional<MoveTarget> moveDuctLabel(const CabinetPick& pick);

/// The symbols of the rail's folio that stand on it as drawn at that folio's scale.
Selection<const TSymbole> ListerSymbolesSurRail(const TArmoire& cabinet, const TRail& rail);

/// One undo step named `operation`. With `withSymbols`, the symbols standing on the rail go too;
/// false, and no change, when the user cancels the question about a master among them.
bool SupprimerRail(CabinetHost& host, const TRail& rail, bool withSymbols,
                   const QString& operation);
void SupprimerGoulotte(CabinetHost& host, const TGoulotte& duct, const QString& operation);

} // namespace quimbel::mokran
