/*
 * Runs the operations that change the folios of the merged order and opens one folio in its
 * editor. An operation first checks the project, asks for confirmation where title blocks are to
 * be lost, notes the change, then hands the merged order and the open documents to a function that
 * returns how many folios changed in each document. That count goes to finishOperation, which
 * marks the documents, may write them to disk, and redraws. The checks and the confirmation come
 * before the note, so a refused operation leaves no trace in the project.
 */
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "project_printer/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

/// Starts a check and an operation on the merged order: false, after a warning, when it cannot.
bool mergedOrderReady(const TFusion& project)
{
    // Callers test ProjetValide first and stop there on a refusal, so the user sees one warning
    // and not two.
    if (!project.LFusion.empty())
        return true;
    AfficherMessage(QObject::tr("Onglet Fusion Schéma / Armoire : liste Fusion:\r\rCette liste "
                                "est vide : Cette opération est donc impossible."));
    return false;
}

/// Each document on its own, so that one failure leaves the other written.
bool writeDocument(const FolioDocument& document, const QString& path)
{
    // Error alone is caught: it is shown and becomes false, while another exception type goes on
    // to the caller.
    try {
        // What is not a TArmoire is taken for a TSchema by an unchecked static_cast, so a third
        // document type would need its own branch here.
        if (const auto* cabinet = dynamic_cast<const TArmoire*>(&document))
            writeCabinet(*cabinet, path);
        else
            writeSchematic(static_cast<const TSchema&>(document), path);
        return true;
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return false;
    }
}

// The two lines of counts shown in the confirmations, with '\r' as the line break: 3 schematic and
// 2 cabinet folios give "Nombre de folio Schéma: 3", then "Nombre de folio Armoire: 2".
QString folioCounts(const TFusion& project)
{
    return QObject::tr("Nombre de folio Schéma: ") +
           QString::number(project.LFusion.NombreFolioZV()) + '\r' +
           QObject::tr("Nombre de folio Armoire") + ": " +
           QString::number(project.LFusion.NombreFolioMK());
}

} // namespace

void TChild::SupprimerCartouches()
{
    if (!ProjetValide() || !mergedOrderReady(state_.Fusion))
        return;
    if (!confirm(tr("Les cartouches des folios de la liste Fusion vont être supprimés.\r\r") +
                 folioCounts(state_.Fusion) + tr("\r\rPoursuivre  ?")))
        return;
    state_.noteModification(tr("Cartouche") + " / " + tr("Supprimer les cartouches des folios"));
    finishOperation(EffacerCartouches(state_.Fusion, state_.open()));
}

void TChild::CopierCartouche()
{
    if (!ProjetValide() || !mergedOrderReady(state_.Fusion))
        return;
    // The choice is filled in folio order by refillTitleBlockChoice, so its index is also the
    // folio's index in the schematic. It is -1 while the choice is empty, for instance with no
    // schematic open.
    const int source = titleBlockFolio_->currentIndex();
    if (source < 0) {
        AfficherMessage(tr("Il faut sélectionner le folio du cartouche à copier."));
        return;
    }
    const QString line = titleBlockFolio_->currentText();
    if (!confirm(tr("Les cartouches des folios de la liste Fusion vont être supprimés\ret "
                    "remplacés par le cartouche du folio Schéma: ") +
                 line + ".\r\r" + tr("Folio de la liste Fusion") + ": \r" +
                 folioCounts(state_.Fusion) + tr("\r\rPoursuivre  ?")))
        return;
    state_.noteModification(tr("Cartouche") + " / " + tr("Copier le cartouche du folio Schéma") +
                            ": " + line);
    // The qualification is needed: inside the class the bare name finds this member, which hides
    // the free function of the same name.
    finishOperation(tessup::CopierCartouche(state_.Fusion, state_.open(), source));
}

/// Marks the changed documents, and writes them at once when the policy says so; a failed
/// write is told and leaves the document marked.
void TChild::finishOperation(ChangedFolios changed)
{
    // The flags are only added to, so a change still waiting from an earlier operation is not lost
    // when this one leaves that document alone. They are raised before the write and lowered after
    // a successful one, which is why a failed write leaves its document marked.
    state_.SchemaSale = state_.SchemaSale || changed.schema > 0;
    state_.ArmoireSale = state_.ArmoireSale || changed.armoire > 0;
    if (saveAtOnce_->isChecked()) {
        // Only a document changed by this operation is written. With 3 schematic folios changed, 0
        // cabinet folios and a cabinet marked earlier, the schematic is written and unmarked while
        // the cabinet stays unwritten and marked.
        if (changed.schema > 0 && writeDocument(*state_.Sch, state_.Fusion.FichierSch.Fichier))
            state_.SchemaSale = false;
        if (changed.armoire > 0 && writeDocument(*state_.Arm, state_.Fusion.FichierArm.Fichier))
            state_.ArmoireSale = false;
    }
    // Comes after the writes, and whether or not they succeeded: the documents in memory have
    // changed either way. redrawAll leaves the merge tab out, hence the separate refill.
    redrawAll();
    merge_->refill();
}

void TChild::ActualiserTextesChamps()
{
    if (!ProjetValide())
        return;
    // The two boxes are independent and each ticked one leaves its own note, so a run can note two
    // modifications. The merged order is not tested for being empty here, unlike in the title
    // block operations.
    const FieldNumbering numbering{.numero = numberFolios_->isChecked(),
                                   .nombre = countFolios_->isChecked()};
    const QString head = tr("Gestion des textes champs") + " / " + tr("Recalculer") + " / ";
    if (numbering.numero)
        state_.noteModification(head + tr("Folio: Numéro de folio"));
    if (numbering.nombre)
        state_.noteModification(head + tr("Folio: Nombre de folios"));
    finishOperation(numberInMergedOrder(state_.Fusion, state_.open(), numbering));
}

void TChild::OuvrirFolioDansEditeur(TNatureFolio nature, int index)
{
    const QString program = nature == nfSchema ? "Zarvel" : "Mokran";
    // The editor is given the file's path and a folio index, not the document in memory, so
    // changes not yet written are not part of what it receives.
    const QString path =
        nature == nfSchema ? state_.Fusion.FichierSch.Fichier : state_.Fusion.FichierArm.Fichier;
    // The index goes between angle brackets as the second argument: folio index 4 is passed as
    // "<4>".
    const QStringList arguments = {path, '<' + QString::number(index) + '>'};
    // A running editor is handed the folio rather than refused.
    if (handOverTo(program, arguments))
        return;
    const QString executable = suiteProgramPath(program);
    if (!ExecuterProgramme(executable, arguments))
        AfficherMessage(executable + tr(": Exécution impossible") + "\r\r" +
                        tr("L'action en cours est annulée."));
}

} // namespace quimbel::tessup
