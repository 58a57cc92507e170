/*
 * Asks for one name in a small dialog that refuses OK until the text is a valid file name, and
 * hands back the trimmed name, or nothing on cancel.
 */
#include "symbol_editor/files/name_dialog.h"

#include "core/foundation/files/file_names.h"
#include "core/widgets/form/form.h"

#include <QLineEdit>

namespace quimbel::plenor {

TDlg08::TDlg08(QWidget* parent, const QString& prompt, const QString& text)
    : FormDialog(parent, "Dlg08", tr("Saisir..."))
{
    setHelpTopic("Dlg08_Saisir");
    edit_ = form().text("Edit1", prompt);
    edit_->setText(text);
}

QString TDlg08::text() const
{
    // Trimmed here so that validate checks the very name askName returns.
    return edit_->text().trimmed();
}

bool TDlg08::validate()
{
    QString reason;
    return NomFichierValide(text(), &reason) || refuse(reason, edit_);
}

std::optional<QString> askName(QWidget* parent, const QString& prompt, const QString& text)
{
    TDlg08 dialog(parent, prompt, text);
    return dialog.run() ? std::optional(dialog.text()) : std::nullopt;
}

} // namespace quimbel::plenor
