/*
 * Gives the pages of the symbol dialog their shared form and their access to the schematic. The
 * form builds hidden code panels and copies data from another symbol, and the page base class
 * turns the general document into a TSchema for applyToSchema().
 */
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

SchematicSymbolForm::SchematicSymbolForm(SchematicHost& host, FormDialog& dialog,
                                         const TSymbole& symbol)
    : PlacedSymbolForm(host, dialog, symbol), host(host)
{
}

FieldCodePanel* SchematicSymbolForm::addCodePanel(const Form& form, const QString& name,
                                                  const FieldCodePanelOptions& options) const
{
    FieldCodePanel* panel = form.add(new FieldCodePanel(host, options), name);
    panel->hide();
    return panel;
}

// Texts go through the editors, and closed ones are skipped: a slave that is not released keeps
// its fields 1 and 2. The products go straight into the draft, so refresh() must follow.
void SchematicSymbolForm::CopierInformations(const TSymbole& source)
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (fieldEditors[number]->isEnabled())
            fieldEditors[number]->setEditText(source.Champ[number].Text);
    }
    makerEditors[0]->setEditText(source.RefConstr.Nom);
    makerEditors[1]->setEditText(source.RefConstr.Ref1);
    makerEditors[2]->setEditText(source.RefConstr.Ref2);
    draft.LPd = source.LPd;
    refresh();
}

void SchematicSymbolPage::apply(FolioDocument& document, TSymbole& symbol)
{
    // Zarvel's symbol dialog only ever edits a schematic.
    applyToSchema(static_cast<TSchema&>(document), symbol);
}

} // namespace quimbel::zarvel
