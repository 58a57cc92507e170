#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"
#include "core/editor/host/editor_host.h"

namespace quimbel {

/// The form of a symbol that a document of folios holds.
class PlacedSymbolForm : public SymbolForm {
public:
    PlacedSymbolForm(EditorHost& host, FormDialog& dialog, const TSymbole& symbol);

    const FolioDocument& document() const { return host.document(); }
    /// The symbol as the document still has it.
    const TSymbole& placed() const { return document().ListS[index]; }

    bool chooseFolios(TSetFolio& folios) const override;
    QString folioSetText(const TSetFolio& folios) const override;
    QString documentFile() const override;

    EditorHost& host;
    int index;
};

} // namespace quimbel
