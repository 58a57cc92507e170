#include "schematic_editor/dialogs/symbol/symbol_page.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"

namespace quimbel::zarvel {

SymbolForm::SymbolForm(SchematicHost& host, FormDialog& dialog, const TSymbole& symbol)
    : host(host), dialog(dialog), index(host.document().ListS.indexOf(&symbol)), draft(symbol)
{
}

Control<QComboBox> SymbolForm::historyCombo(const Form& form, const QString& name,
                                            const QString& caption, QString& text, int historyRow,
                                            bool offered)
{
    const Control<QComboBox> editor = form.editableCombo(name, caption).bind(text).transient();
    editor->setCompleter(nullptr);
    history.attach(historyRow, editor, offered);
    return editor;
}

FieldCodePanel* SymbolForm::addCodePanel(const Form& form, const QString& name,
                                         const FieldCodePanelOptions& options) const
{
    FieldCodePanel* panel = form.add(new FieldCodePanel(host, options), name);
    panel->hide();
    return panel;
}

bool SymbolForm::chooseFolios(TSetFolio& folios) const
{
    TDlg115ZV chooser(&dialog, host, {folios, TInfoDlg115::m115_NbSymb});
    if (!chooser.run())
        return false;
    folios = chooser.SetFolio();
    return true;
}

void SymbolForm::CopierInformations(const TSymbole& source)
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

bool agreesToGoOn(const QString& warning, MessageKind kind)
{
    return confirm(warning + tr("\r\rPoursuivre  ?"), kind);
}

} // namespace quimbel::zarvel
