/*
 * Offers one radio button per kind of object and a number field whose range follows the checked
 * kind. kinds_ and buttons_ run in parallel, so an index found in one serves for the other.
 */
#include "core/editor/dialogs/object_list/delete_object_dialog.h"

namespace quimbel {

TDlg110::TDlg110(QWidget* parent, std::vector<DeletableKind> kinds)
    : FormDialog(parent, "Dlg110", tr("Supprimer un objet")), kinds_(std::move(kinds))
{
    setHelpTopic("Dlg110_SupprimerUnObjet");
    const Form group = addGroup(tr("Objet"), 2);
    for (const DeletableKind& offered : kinds_) {
        const QString name = "RB" + QString::number(buttons_.size() + 1);
        buttons_.push_back(group.radio(name, offered.caption).enabled(offered.count > 0));
    }
    number_ = form().number("SN1", tr("Supprimer l'élément n°"), {}).transient();
    rememberState();
    for (QRadioButton* button : buttons_)
        Control(button).onChange([this] { followKind(); });
    // Called once by hand, because the handlers only answer later changes.
    followKind();
}

// A checked button whose kind has no object counts as no choice.
const DeletableKind* TDlg110::kind() const
{
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        if (buttons_[index]->isChecked() && kinds_[index].count > 0)
            return &kinds_[index];
    }
    return nullptr;
}

void TDlg110::followKind()
{
    number_->setEnabled(kind() != nullptr);
    // Numbers start at 0: with 5 objects the range is 0 to 4.
    if (kind())
        number_->setRange(0, kind()->count - 1);
    number_->SetValeursHint(0, std::nullopt);
}

} // namespace quimbel
