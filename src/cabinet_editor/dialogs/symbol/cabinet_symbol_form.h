#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/symbol/placed_symbol_form.h"

namespace quimbel::mokran {

/// What the pages of the cabinet's symbol dialog share. The symbol is a mounted one, or one of a
/// folio's three support symbols, which lie in no list.
struct CabinetSymbolForm : PlacedSymbolForm {
    CabinetSymbolForm(CabinetHost& host, FormDialog& dialog, const TSymbole& symbol);

    const TArmoire& cabinet() const;
    const TFolioMK& activeFolio() const;
    CabinetHost& cabinetHost;
    /// The symbol as the document still has it.
    const TSymbole& original;
    bool isMounted() const { return index >= 0; }
};

/// " : 0.5, comment." for a folio's scale, as the messages about it say it.
QString scaleText(const TEchelle& scale);

} // namespace quimbel::mokran
