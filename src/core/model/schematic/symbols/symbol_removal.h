#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"
#include "core/model/schematic/symbols/master_deletion.h"

#include <optional>

namespace quimbel {

/// Deletes symbols and keeps the links sound: a slave frees its entry in its master, and the user
/// is asked about each master that would leave slaves behind. Wires are not touched.
///
/// Gives the number deleted, slaves included; nothing when the user cancels. Every question comes
/// before the first change, so the document is then as it was.
std::optional<int> removeSymbols(FolioDocument& document, const Selection<TSymbole>& symbols,
                                 TActionDlg134 action);

/// False when the user cancels.
bool RemoveSymbole(FolioDocument& document, TSymbole& symbol,
                   TActionDlg134 action = TActionDlg134::SupSym);

/// Deletes the symbols of these folios, as `removeSymbols` does.
std::optional<int> EffacerFolio(FolioDocument& document, const TSetFolio& folios,
                                TActionDlg134 action);

} // namespace quimbel
