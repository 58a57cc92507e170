#pragma once

#include "core/editor/dialogs/symbol/placed_symbol_form.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// What the pages of Zarvel's symbol dialog share.
struct SchematicSymbolForm : PlacedSymbolForm {
    SchematicSymbolForm(SchematicHost& host, FormDialog& dialog, const TSymbole& symbol);

    const TSchema& schema() const { return host.document(); }

    FieldCodePanel* addCodePanel(const Form& form, const QString& name,
                                 const FieldCodePanelOptions& options = {}) const;
    /// Takes the fields, the products and the maker's references of another symbol.
    void CopierInformations(const TSymbole& source);

    SchematicHost& host;
};

/// A page of Zarvel's symbol dialog, which may change the rest of the schematic.
class SchematicSymbolPage : public BasicSymbolPage<SchematicSymbolForm> {
public:
    void apply(FolioDocument& document, TSymbole& symbol) final;
    virtual void applyToSchema(TSchema&, TSymbole&) {}

protected:
    using BasicSymbolPage::BasicSymbolPage;
};

} // namespace quimbel::zarvel
