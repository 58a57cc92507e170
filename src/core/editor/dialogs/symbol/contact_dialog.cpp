/*
 * Edits a contact through controls bound to its fields, and asks for confirmation when neither NO
 * nor NC is chosen.
 */
#include "core/editor/dialogs/symbol/contact_dialog.h"

namespace quimbel {

Choices contactPositionChoices()
{
    using enum TPosRefCroise;
    return {TexteTypeContact(pNone), TexteTypeContact(pNO), TexteTypeContact(pNC)};
}

Choices contactTypeChoices()
{
    // Type 0 shows its name alone, the others their code as well; entry n of the list is type n.
    QStringList texts{contactTypeName(0)};
    for (int type = 1; type < contactTypeCount; ++type)
        texts << contactTypeName(type) + " - ( " + contactTypeCode(type) + " )";
    return texts;
}

TDlg16::TDlg16(QWidget* parent, const QString& title, TContact& Ct)
    : FormDialog(parent, "Dlg16", title)
{
    setHelpTopic("Dlg16_Contact");
    position_ = form().combo("CBox2", tr("NO / NC"), contactPositionChoices()).bind(Ct.TypNoNc);
    form().combo("CBox3", tr("Type"), contactTypeChoices()).bind(Ct.TypCta);
    form().text("Edit1", tr("Bornes")).bind(Ct.Borne);
}

bool TDlg16::validate()
{
    // Only a question: the user may keep a contact without a position.
    return position_.value<TPosRefCroise>() != TPosRefCroise::pNone ||
           confirm(tr("La définition de ce contact semble incorrect.\r\rPoursuivre  ?"));
}

} // namespace quimbel
