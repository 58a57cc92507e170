/*
 * Asks for the name and detailed name of a new class. While the box is ticked, each edit of the
 * name is put in capitals at once. The name is checked against the reserved SQL words before it is
 * accepted, and the caller reads the outcome in Nom and NomDetail.
 */
#include "product_database/dialogs/class_dialog.h"

#include "core/formats/database/column_names.h"
#include "core/foundation/text/translate.h"
#include "product_database/base/class_name_check.h"

#include <QCheckBox>
#include <QLineEdit>

namespace quimbel::dusquel {

namespace {

constexpr int nameLength = 50;
constexpr int detailLength = 100;

} // namespace

TDlg01::TDlg01(QWidget* parent) : FormDialog(parent, "Dlg01", tr("Nouvelle classe"))
{
    setHelpTopic("Dlg_Classe");
    const Form group = addGroup(tr("Nouvelle classe"));
    name_ = group.text("Edit1", tr("Nom"), {.maxLength = nameLength});
    detail_ = group.text("Edit2", tr("Nom détaillé"), {.maxLength = detailLength});
    upperCase_ = group.check("CBMaj", tr("Forcer le nom en majuscule"), true);
    connect(upperCase_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked)
            AfficherMessage(tr("Il est conseillé de mettre les noms des classes en majuscules"),
                            MessageKind::Information);
        SetControle();
    });
    connect(name_, &QLineEdit::textEdited, this, [this] { SetControle(); });
}

void TDlg01::SetControle()
{
    if (!upperCase_->isChecked())
        return;
    // setText sends the cursor to the end, so its place is put back, or typing in the middle of a
    // name would jump. It does not emit textEdited, so this method does not set itself off again.
    const int cursor = name_->cursorPosition();
    name_->setText(name_->text().toUpper());
    name_->setCursorPosition(cursor);
}

bool TDlg01::validate()
{
    QString name = name_->text();
    if (!VerifierNomClasse(name, detail_->text(), reservedSqlWords()))
        return false;
    // apply reads the field, not this local, so the name goes back there as the check leaves it.
    name_->setText(name);
    return true;
}

void TDlg01::apply()
{
    Nom = name_->text();
    NomDetail = detail_->text();
}

} // namespace quimbel::dusquel
