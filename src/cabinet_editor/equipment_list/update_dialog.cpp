/*
 * Asks the user how a new equipment list is to be merged into the equipment already imported, and
 * hands the answer over as a MkliImport. The dialog opens with no method checked and a general
 * text; checking a radio button runs explain(), which swaps the three text lines and enables or
 * disables the option for mounted symbols. The radio buttons are the sole record of the method:
 * method() reads them back for validate() and choice(). The caller reads choice() after OK, since
 * validate() turns down a dialog without a method.
 */
#include "cabinet_editor/equipment_list/update_dialog.h"

#include "core/foundation/text/translate.h"

#include <QButtonGroup>
#include <QFileInfo>

namespace quimbel::mokran {

namespace {

using Explanation = std::array<const char*, 3>;

// These arrays hold the source texts; tr() is applied when a line is put into its label. Each text
// has three lines, one for each label in explanation_.
constexpr Explanation atShow{
    "L'armoire actuelle contient déjà du matériel importé.",
    "Il faut donc choisir le type de synchronisation à utiliser pour cette nouvelle liste du "
    "matériel.",
    "( pour ajouter et/ou supprimer du matériel dans l'armoire"};
constexpr Explanation ofAddAll{"Toutes les vues armoire de ce nouveau fichier Mkli",
                               "seront ajoutées à la liste déjà existante du matériel importé.",
                               "Sans aucune condition."};
constexpr Explanation ofAddNew{
    "Seules les nouvelles vues armoire ( non déjà présentes donc ) de ce nouveau",
    "fichier Mkli seront ajoutées à la liste du matériel importé.",
    "( Ajout de matériel dans l'armoire )"};
constexpr Explanation ofSynchronise{
    "Les nouvelles vues armoire seront ajoutées à la liste du matériel importé.",
    "Les vues armoires déjà présentes ( placées ou non) absentes de la liste seront supprimées.",
    "( Ajout et suppression de matériel dans l'armoire )"};

} // namespace

TDlg180::TDlg180(QWidget* parent, const QString& listFile)
    : FormDialog(parent, "Dlg180", tr("Mise à jour d'une liste de matériel"))
{
    setHelpTopic("Dlg180_MAJListeMateriel");
    const Form& body = form();
    heading_ = body.heading(tr("Actualisation de la liste du matériel importé"));
    heading_->setObjectName("Label1");
    body.info("LabF", tr("Fichier"), QFileInfo(listFile).fileName());
    body.info("LabD", tr("Dossier"), QFileInfo(listFile).absolutePath());

    const Form methods = body.group(tr("Méthode de synchronisation"), 2);
    addAll_ = methods.radio("RB10", tr("Ajouter toutes les vues armoires "));
    addAllLabel_ = methods.label(tr("Aucune synchronisation"));
    addAllLabel_->setObjectName("Lab10");
    addNew_ = methods.radio("RB20", tr("Ajouter uniquement les nouvelles vues armoires"));
    addNewLabel_ = methods.label(tr("Synchronisation partielle"));
    addNewLabel_->setObjectName("Lab20");
    synchronise_ = methods.radio(
        "RB30", tr("Ajouter les nouvelles vues armoires / Retirer les non présentes"));
    synchroniseLabel_ = methods.label(tr("Synchronisation totale"));
    synchroniseLabel_->setObjectName("Lab30");

    const Form info = body.group({});
    info.box()->setObjectName("PanInfo");
    for (std::size_t line = 0; line < explanation_.size(); ++line) {
        explanation_[line] = info.label(tr(atShow[line]), Tone::success);
        explanation_[line]->setObjectName(QString("LabInfo%1").arg(line + 1));
    }
    withMounted_ = body.check(
        "CB30", tr("Synchroniser également avec les symboles déjà posés dans l'armoire"));
    withMounted_->setEnabled(false);
    journal_ = body.check("CBoxJ", tr("Journal"));
    // No method is chosen until the user chooses one.
    QButtonGroup* group = addAll_->group();
    // Qt does not let the checked button of an exclusive set be unchecked, so exclusivity is
    // lifted while the buttons are cleared and put back afterwards.
    if (group)
        group->setExclusive(false);
    for (QRadioButton* button : {addAll_, addNew_, synchronise_}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        // Without a button group, the buttons exclude one another through auto-exclusivity; with
        // one, the group does it and this stays off.
        button->setAutoExclusive(group == nullptr);
    }
    if (group)
        group->setExclusive(true);
    // Connected after the clearing above, so the opening text stays until the user picks a method.
    // Changing method toggles two buttons, and the test on the new state lets just the one
    // switched on update the text.
    for (QRadioButton* button : {addAll_, addNew_, synchronise_})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                explain();
        });
}

void TDlg180::explain()
{
    // The last case needs no test of its own: explain() runs when a button has just been switched
    // on, so if it is neither of the first two it is addAll_.
    const Explanation& texts = synchronise_->isChecked() ? ofSynchronise
                               : addNew_->isChecked()    ? ofAddNew
                                                         : ofAddAll;
    for (std::size_t line = 0; line < explanation_.size(); ++line)
        explanation_[line]->setText(tr(texts[line]));
    // Disabling the box does not clear its tick, which is why choice() also checks the method
    // before it reports withMounted.
    withMounted_->setEnabled(synchronise_->isChecked());
}

MkliMerge TDlg180::method() const
{
    if (synchronise_->isChecked())
        return MkliMerge::synchronise;
    if (addNew_->isChecked())
        return MkliMerge::addNew;
    // With no button checked the result is reportOnly, which validate() takes as "nothing chosen
    // yet".
    return addAll_->isChecked() ? MkliMerge::addAll : MkliMerge::reportOnly;
}

QRadioButton* TDlg180::methodButton(MkliMerge merge) const
{
    switch (merge) {
    case MkliMerge::addAll:
        return addAll_;
    case MkliMerge::addNew:
        return addNew_;
    default:
        // Also reached for reportOnly, which has no button; validate() refuses that value before
        // OK.
        return synchronise_;
    }
}

bool TDlg180::validate()
{
    if (method() == MkliMerge::reportOnly)
        return refuse(tr("Il faut choisir la méthode de synchronisation."));
    if (!withMounted_->isChecked())
        return true;
    return confirm(synchroniseLabel_->text() + ": " + "\r\r" + tr("Option") + ": " +
                       withMounted_->text() + ": " + "\r\r" +
                       tr("Attention, avec cette option, des symboles déjà en place") + "\r" +
                       tr("dans l'armoire peuvent être supprimés.") + "\r\r" + tr("Poursuivre  ?"),
                   MessageKind::Warning);
}

MkliImport TDlg180::choice() const
{
    const MkliMerge merge = method();
    const QLabel* label = merge == MkliMerge::addAll   ? addAllLabel_
                          : merge == MkliMerge::addNew ? addNewLabel_
                                                       : synchroniseLabel_;
    // The captions are taken from the widgets, so the import shows the words the user saw. For
    // addNew, mergeLabel is "Synchronisation partielle: Ajouter uniquement les nouvelles vues
    // armoires" before translation.
    return {.merge = merge,
            .withMounted = merge == MkliMerge::synchronise && withMounted_->isChecked(),
            .mergeTitle = windowTitle() + " / " + heading_->text(),
            .mergeLabel = label->text() + ": " + methodButton(merge)->text(),
            .mountedText = withMounted_->text()};
}

} // namespace quimbel::mokran
