#pragma once

#include "cabinet_editor/tools/editing/cabinet_pick.h"

namespace quimbel::mokran {

/// The first drawing with a text of the visible folio under the pointer, by its text, a side or
/// corner of a function block, an end or the body of an arrow. A dimension with attachment lines
/// is found where it is drawn: by its dimension line (`pFle`) or the attachment line of its first
/// or second end (`pBout1`, `pBout2`).
Hit<TDessinDaT> ChercherDessinDatArmoire(const CabinetPick& pick);

} // namespace quimbel::mokran
