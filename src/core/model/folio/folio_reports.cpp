/*
 * Checks the folios of a document for repeated numbers and missing background drawings, and
 * reports to the journal. The two functions that change folios, `ChangerDossierDxfDwgAP` and
 * `EffacerDxfDwgAP`, touch only links whose file is not found: the first tries another folder
 * before giving up, the second gives up at once, and both then end in `dropBackground`. Files are
 * tested through `fileExists`, hence on the resolved path, while these reports show `Fichier` as
 * it is written.
 */
#include "core/model/folio/folio_reports.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/folio/folios.h"
#include <QFileInfo>
#include <QSet>

namespace quimbel {

namespace {

QString notFoundText()
{
    return tr("Fichier non trouvé");
}

QString backgroundDroppedText()
{
    return tr("Plus de fichier Dxf/Dwg d'arrière-plan pour ce folio");
}

QString folioHeading(const TFolio& folio)
{
    return folio.TextePublic_sansGNF() + ": ";
}

void listFoliosNumbered(const TListFolio& folios, const QString& number)
{
    journal().Texte(tr("Numéro(s) de folio en double: ") + number, clBlack, fsBold);
    for (int index = 0; index < folios.size(); ++index) {
        // Ignores case as the search for repeats does, so that `a1` is listed with `A1`.
        if (folios[index].Numero.compare(number, Qt::CaseInsensitive) == 0) {
            journal().Texte(
                tr("Nom: %1 ( Index: %2 )").arg(folios[index].Nom, QString::number(index + 1)));
        }
    }
    journal().LigneVide();
}

// Journals `reason` on its own line, then the loss after `lead`, and sums both up in one warning.
void dropBackground(TFolio& folio, const QString& reason, const QString& lead)
{
    journal().Texte(reason);
    journal().Texte(lead + backgroundDroppedText());
    JournalAvertissement(true, {folioHeading(folio), reason, backgroundDroppedText()});
    // Resets the whole record, so visibility, position, zoom and layers go with the file name.
    folio.DxfDwgAP = {};
}

void relocateBackground(TFolio& folio, const QString& folder)
{
    // A reference into the folio: assigning to it below changes the link.
    QString& file = folio.DxfDwgAP.Fichier;
    const QString name = fileNameOf(file);
    // Only the file name is kept: `old/plan.dxf` is looked for as `plan.dxf` in `folder`.
    const auto found = findPath(AjouterSeparateurChemin(folder) + name);
    if (!found) {
        dropBackground(folio, name + ": " + tr("Fichier non trouvé dans le dossier du schéma"), {});
        return;
    }
    journal().Texte(file + ": " + tr("Remplacer par") + ": ");
    file = *found;
    journal().Texte(file);
}

} // namespace

void VerifierDoublonNumero(const TListFolio& folios)
{
    QSet<QString> seen;
    QStringList repeated;
    for (const TFolio* folio : folios.all()) {
        // Each occurrence after the first is added: `A1`, `a1` and `A1` give two repeats.
        if (seen.contains(folio->Numero.toCaseFolded()))
            repeated << folio->Numero;
        seen << folio->Numero.toCaseFolded();
    }
    if (repeated.isEmpty()) {
        journal().Texte(tr("Pas de doublons de numéro de folio"));
        return;
    }

    const QString finding = tr("Il y a des doublons de numéro de folio");
    JournalAvertissement(true,
                         {finding, tr("Nombre de doublons: ") + QString::number(repeated.size())});
    journal().Texte(finding);
    journal().LigneVide();
    for (const QString& number : repeated)
        listFoliosNumbered(folios, number);
}

bool FichiersDxfDwgAP_TousOK(const TListFolio& folios)
{
    bool allFound = true;
    for (const TFolio* folio : folios.all()) {
        const QString& file = folio->DxfDwgAP.Fichier;
        journal().Texte(folioHeading(*folio), clBlack, fsBold);
        // A hidden background counts as none, so its missing file does not make the result false.
        if (!folio->DxfDwgAP.Visible || file.isEmpty()) {
            journal().Texte(tr("Pas de fichier Dxf/Dwg d'arrière-plan sur ce folio"));
        } else if (folio->DxfDwgAP.fileExists()) {
            journal().Texte(file + "--> OK");
        } else {
            journal().Texte(file + "--> " + notFoundText(), clRed, fsBold);
            JournalAvertissement(true, {folioHeading(*folio), file, notFoundText()});
            allFound = false;
        }
    }
    return allFound;
}

void ChangerDossierDxfDwgAP(TListFolio& folios, const QString& folder)
{
    for (TFolio* folio : folios.all()) {
        journal().Texte(" - " + folioHeading(*folio), clBlack, fsBold);
        // Visibility does not matter here: the link of a hidden background is relocated too.
        if (!folio->IsDxfDwgAPDefini()) {
            journal().Texte(tr("Fichier Dxf/Dwg d'arrière-plan non défini"));
        } else if (folio->DxfDwgAP.fileExists()) {
            journal().Texte(folio->DxfDwgAP.Fichier + "--> OK");
        } else {
            journal().Texte(folio->DxfDwgAP.Fichier + "--> " + notFoundText());
            relocateBackground(*folio, folder);
        }
    }
}

void EffacerDxfDwgAP(TListFolio& folios)
{
    for (TFolio* folio : folios.all()) {
        // Only a link that is defined and whose file is missing goes on to be dropped.
        if (!folio->IsDxfDwgAPDefini() || folio->DxfDwgAP.fileExists())
            continue;
        journal().Texte(" - " + folioHeading(*folio), clBlack, fsBold);
        dropBackground(*folio, folio->DxfDwgAP.Fichier + ": " + notFoundText(), "--> ");
    }
}

void CopierFichierDxfDwgAP(const TFolio& folio, const QString& folder)
{
    const QString source = folio.DxfDwgAP.localPath();
    const QString target = AjouterSeparateurChemin(folder) + fileNameOf(source);
    // Returns without a journal entry. An existing target is kept, so when two folios share a file
    // name, the first copy stands.
    if (!QFileInfo(folder).isDir() || !folio.DxfDwgAP.fileExists() || QFileInfo::exists(target))
        return;

    journal().Texte(tr("Copie du fichier Dxf/Dwg d'arrière-plan"), clBlack, fsBold);
    journal().Texte_ActionSurFichier(tr("Fichier: "), source);
    if (copyFileOver(source, target))
        journal().Texte(tr("Copié dans: ") + folder);
    else
        JournalErreurImportante(true, {tr("Copie impossible dans: ") + folder});
}

QStringList ListeDxfDwgAP(const TListFolio& folios)
{
    QStringList paths;
    for (const TFolio* folio : folios.all()) {
        // Folios that share a drawing each add its path, so a path can appear more than once.
        if (folio->HasFichierDxfDwgAp())
            paths << folio->DxfDwgAP.localPath();
    }
    return paths;
}

const TFolio* PremierFolioAvecDxfDwgAP(const TListFolio& folios)
{
    for (const TFolio* folio : folios.all()) {
        // Visibility alone decides; the file may be undefined or missing.
        if (folio->DxfDwgAP.Visible)
            return folio;
    }
    return nullptr;
}

} // namespace quimbel
