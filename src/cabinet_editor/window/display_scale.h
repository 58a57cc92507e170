#pragma once

#include "core/editor/window/pointer_position.h"

#include <functional>

class QMenu;

namespace quimbel::mokran {

class CabinetHost;

/// Whether the status bar and the rulers measure the drawing as drawn, or as the real cabinet
/// that the folio's scale stands for. The window keeps it; the file does not.
enum class TEchelleAffichage { eaEchelle1, eaEchelleF };

/// A point of the active folio as the status bar and the rulers show it; at the folio's scale,
/// lengths are those of the real cabinet, in brackets.
PointerPosition describeCabinetPointer(const CabinetHost& host, TPoint point, TUnite unit,
                                       TEchelleAffichage scale);

/// "Echelle 1" and "[ Echelle du folio ]", the chosen one ticked.
void addDisplayScaleItems(QMenu& menu, TEchelleAffichage chosen,
                          const std::function<void(TEchelleAffichage)>& choose);

} // namespace quimbel::mokran
