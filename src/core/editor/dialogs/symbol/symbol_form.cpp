/*
 * Holds the draft and histories that the pages share, with answers for a symbol outside any
 * document: no folios, no texts, no file. A document-bound form overrides those three.
 */
#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel {

SymbolForm::SymbolForm(FormDialog& dialog, const TSymbole& symbol, const QString& historySection)
    : dialog(dialog), draft(symbol), history(historySection)
{
}

Control<QComboBox> SymbolForm::historyCombo(const Form& form, const QString& name,
                                            const QString& caption, QString& text, int historyRow,
                                            bool offered)
{
    const Control<QComboBox> editor = form.editableCombo(name, caption).bind(text).transient();
    // An editable QComboBox completes typed text by default; removing the completer keeps the
    // entry exactly as typed.
    editor->setCompleter(nullptr);
    history.attach(historyRow, editor, offered);
    return editor;
}

bool SymbolForm::chooseFolios(TSetFolio&) const
{
    return false;
}

QString SymbolForm::folioSetText(const TSetFolio&) const
{
    return {};
}

QString SymbolForm::documentFile() const
{
    return {};
}

bool agreesToGoOn(const QString& warning, MessageKind kind)
{
    return confirm(warning + tr("\r\rPoursuivre  ?"), kind);
}

} // namespace quimbel
