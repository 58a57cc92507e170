// The equipment-list window's imports: the first list of a cabinet, and newer ones merged into it.

#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "cabinet_editor/equipment_list/update_dialog.h"
#include "cabinet_editor/equipment_list/view_libraries.h"
#include "cabinet_editor/options/options.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QApplication>
#include <QToolButton>

namespace quimbel::mokran {

namespace {

// One wording for the journal report, the question about the journal and the edit of an import
// that comes from a schematic.
QString operationName()
{
    return tr("Ouverture d'un fichier Liste du matériel MKLI");
}

/// Only a Yes to this question shows the journal, when the import found anything.
void offerJournal()
{
    // With nothing to check the import ends without a question.
    if (NombrePointsAVerifier() == 0)
        return;
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    const QString text = operationName() + ": \r\r" +
                         tr("Il y a des avertissements et/ou des erreurs.\r\r"
                            "Nombre d'erreurs fatales: %1\rNombre d'erreurs importantes: %2\r"
                            "Nombre d'avertissements: %3\r\rAfficher le Journal ?")
                             .arg(counts.Fatale)
                             .arg(counts.Importante)
                             .arg(counts.Avertissement);
    if (AfficherMessage(text, MessageKind::Confirmation, Buttons::YesNo) == Answer::Yes)
        journal().AfficherALaFin();
}

} // namespace

// Asks how to merge when the cabinet already has a list, imports inside one edit, then closes the
// journal report. Both ways out after the wait cursor is set restore it and call Terminer.
void TToolListe::OuvrirFichierMKLI(const QString& path, bool fromSchematic, TSourceMkmo source)
{
    CabinetHost* cabinet = host();
    if (!cabinet)
        return;
    MkliImport choice;
    bool showJournal = false;
    // A first import has nothing to merge with, so it skips the dialog and uses the default
    // choice; the journal is then offered afterwards instead of being chosen beforehand.
    if (!cabinet->document().ListMkli.empty()) {
        TDlg180 dialog(cabinet->widget(), path);
        if (!dialog.run())
            return;
        choice = dialog.choice();
        showJournal = dialog.showsJournal();
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Dropped after the last point where the user can cancel, and before the list can change.
    viewIndex_.reset();
    beginJournalReport(cabinet->document().FileName, operationName());
    try {
        // The edit lives inside the try block: if the import throws, commitIfChanged is not
        // reached.
        CabinetEdit edit(*cabinet, fromSchematic ? operationName() : open_->toolTip());
        importEquipmentList(edit.document(), path, choice, viewLibraries(options_));
        edit.commitIfChanged();
    } catch (const Error& error) {
        // The normal cursor must be back before the message box, which waits for the user.
        QApplication::restoreOverrideCursor();
        JournalErreurFatale(true, {error.message()});
        journal().Terminer();
        AfficherMessage(error.message());
        return;
    }
    // Belongs to the same report, so it has to come before the closing balance and Terminer.
    if (fromSchematic) {
        const TOptionTransfert& option = options_.Mkli.Transfert;
        reportTransferTemplate(source, option.UseModele, option.Modele);
    }
    JournalBilan();
    journal().Terminer(showJournal);
    QApplication::restoreOverrideCursor();
    // Asked only if the dialog did not already request the journal, so the user is not asked
    // twice.
    if (!showJournal)
        offerJournal();
    // Reached after a successful import; the error path returns earlier.
    filterText_->setVisible(filter_->isChecked());
    Init();
}

// Symbols in the cabinet and entries in the imported list are checked separately, so a cabinet
// with both brings two questions, and a No to either stops before the file chooser.
void TToolListe::SBMkliClick()
{
    const TArmoire* cabinet = Arm();
    if (!cabinet)
        return;
    if (!cabinet->ListS.empty() &&
        !confirm(tr("Cette armoire contient déjà des symboles.\r\r"
                    "Importer et ajouter des nouveaux symboles\rest cependant possible.\r\r"
                    "Poursuivre  ?")))
        return;
    if (!cabinet->ListMkli.empty() &&
        !confirm(tr("Cette armoire contient déjà des symboles dans\r"
                    "la liste du matériel importé.\r"
                    "( Transférés depuis Zarvel, via un fichier MKLI )\r\r"
                    "Importer et ajouter des nouveaux symboles\rest cependant possible.\r\r"
                    "Poursuivre  ?")))
        return;
    const std::optional<QString> path =
        chooseFileToOpen(this, {.filter = tr("Liste du matériel MKLI|*.mkli"),
                                .folder = OptionDossier.MK_RepLis,
                                .defaultSuffix = "mkli"});
    // No path means no file was chosen, and nothing is imported.
    if (path)
        OuvrirFichierMKLI(*path);
}

} // namespace quimbel::mokran
