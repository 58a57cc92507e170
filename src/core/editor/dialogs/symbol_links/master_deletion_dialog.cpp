/*
 * Asks whether the slaves of a master being deleted go with it or stay without their links. The
 * deletion code reaches the dialog through an installed question object, and the answer travels
 * back in the caller's options: the check boxes are bound to them, and apply() stores the choice
 * of radio button. The same options can serve several masters in turn, so an earlier answer
 * becomes the preset of the next dialog.
 */
#include "core/editor/dialogs/symbol_links/master_deletion_dialog.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

#include <QButtonGroup>

namespace quimbel {

namespace {

class MasterDeletionByDialog : public MasterDeletionQuestion {
    bool ask(const FolioDocument& document, const TSymbole& master, TActionDlg134 action,
             OptionsSuppressionMaitre& options) override
    {
        return TDlg134(document, master, action, options).run();
    }
};

/// Leaves its set with no button checked.
void uncheckRadio(QRadioButton& button)
{
    // An exclusive group in Qt does not let its checked button be unchecked, so the rule is lifted
    // for the change and then restored.
    button.group()->setExclusive(false);
    button.setChecked(false);
    button.group()->setExclusive(true);
}

} // namespace

TDlg134::TDlg134(const FolioDocument& document, const TSymbole& master, TActionDlg134 action,
                 OptionsSuppressionMaitre& options)
    : FormDialog(nullptr, "Dlg134", tr("Suppression d'un symbole maître")), options_(options)
{
    setHelpTopic("Dlg134_SupSymboleMaitre");
    addSlaves(document, master);
    addChoices();
    // Inside a folio or block deletion the title says so and cancelling is refused; for other
    // actions the button keeps its usual effect.
    if (action == TActionDlg134::SupFolio) {
        setWindowTitle(windowTitle() + ' ' + tr("dans le folio"));
        refuseCancelling(tr("Une supression de folio est en cours"));
    } else if (action == TActionDlg134::SupBloc) {
        setWindowTitle(windowTitle() + ' ' + tr("dans le bloc"));
        refuseCancelling(tr("Une supression de bloc est en cours"));
    }
}

void TDlg134::addSlaves(const FolioDocument& document, const TSymbole& master)
{
    const int count = master.NbRefCroisePlace();
    form().info("Label2", tr("Le symbole : "), master.Nom() + " ( " + master.PathName() + " )");
    form().info("Label5", tr("comporte "),
                count == 1 ? tr("1 symbole lié déjà placé: ")
                           : QString::number(count) + ' ' + tr("symboles liés déjà placés") + ": ");
    QListWidget* slaves = form().list("LB");
    slaves->setSelectionMode(QAbstractItemView::NoSelection);
    for (const TRefCroise& entry : master.LRe) {
        // Free entries have no placed slave and are left out, in line with the count shown above
        // the list.
        if (entry.NonLibre()) {
            slaves->addItem(TexteFolio(document, entry.Esclave.Folio, TCodeFormatFolio::f_space) +
                            ": " + entry.PathName());
        }
    }
}

void TDlg134::addChoices()
{
    const Form operation = addGroup(tr("Opération à réaliser"));
    deleteSlaves_ = operation.radio("RB1", tr("Supprimer les symboles liés"));
    keepSlaves_ = operation.radio("RB2", tr("Garder les symboles liés, et perdre les liens"));
    // A first question, or one without an earlier choice, starts with neither button checked, so
    // that the user has to decide. After Unlinked the second button is preset; after Deleted the
    // buttons stay as the form made them.
    if (options_.PremiereDemande || options_.ActionChoisie == SlaveFate::Undecided)
        uncheckRadio(*deleteSlaves_);
    else if (options_.ActionChoisie == SlaveFate::Unlinked)
        keepSlaves_->setChecked(true);

    const Form choices = addGroup(tr("Options"));
    choices.check("CB1", tr("Inscrire les modifications dans le journal"))
        .bind(options_.InscrireJournal);
    choices.check("CB2", tr("Renommer les symboles liés ( ---> Ex - Nom )"))
        .bind(options_.RenommerLies)
        .enabledBy(keepSlaves_);

    const Form future = addGroup(tr("A l'avenir"));
    future.check("CB3", tr("Mémoriser et appliquer ces choix")).bind(options_.MemoriserChoix);
    // Remembering the choice is offered only when several deletions are under way.
    future.box().enabled(options_.SuppressionMultiple);
}

void TDlg134::refuseCancelling(const QString& whatIsUnderWay)
{
    // The null receiver and slot remove every connection of the button's click, the one that
    // closes the dialog included; the handler below then just explains the refusal.
    disconnect(cancelButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(cancelButton(), &QPushButton::clicked, this, [this, whatIsUnderWay] {
        refuse(tr("Il faut choisir l'action à réaliser") + "\r\r" + whatIsUnderWay + ".\r" +
               tr("Cette suppression ne peut être actuellement annulée") + '.');
    });
}

bool TDlg134::validate()
{
    // The refusal is reached only if neither button is checked, and its result becomes that of the
    // validation.
    return deleteSlaves_->isChecked() || keepSlaves_->isChecked() ||
           refuse(tr("Il faut choisir l'action à réaliser."));
}

void TDlg134::apply()
{
    // One button is known to be checked after validate(), so "not deleted" can be read as "keep
    // without links".
    options_.ActionChoisie = deleteSlaves_->isChecked() ? SlaveFate::Deleted : SlaveFate::Unlinked;
    options_.PremiereDemande = false;
}

void installMasterDeletionDialog()
{
    // Static, because the installed pointer is used by later deletions, long after this function
    // has returned.
    static MasterDeletionByDialog question;
    installMasterDeletionQuestion(&question);
}

} // namespace quimbel
