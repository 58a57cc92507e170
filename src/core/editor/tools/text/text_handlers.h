/*
 * Each function looks for one kind of text at the pick and returns an empty optional when it finds
 * none, so that several can be tried in turn.
 */
#pragma once

#include "core/editor/dialogs/text/text_dialog_addition.h"
#include "core/editor/tools/editing/target.h"

// Texts, text zones and notes under the move, modify and delete tools.

namespace quimbel {

std::optional<MoveTarget> moveText(const Pick& pick);
// Also empty when the folio locks its title block texts against the operation.
std::optional<MoveTarget> moveTitleBlockText(const Pick& pick);
std::optional<MoveTarget> moveTextZone(const Pick& pick);
std::optional<MoveTarget> moveNote(const Pick& pick);

// The addition may be empty; otherwise it is applied to the dialog before it opens.
std::optional<Target> modifyText(const Pick& pick, const TextDialogAddition& addition);
std::optional<Target> modifyTitleBlockText(const Pick& pick, const TextDialogAddition& addition);
std::optional<Target> modifyTextZone(const Pick& pick);
std::optional<Target> modifyNote(const Pick& pick);

std::optional<Target> deleteText(const Pick& pick);
std::optional<Target> deleteTitleBlockText(const Pick& pick);
std::optional<Target> deleteTextZone(const Pick& pick);
std::optional<Target> deleteNote(const Pick& pick);

} // namespace quimbel
