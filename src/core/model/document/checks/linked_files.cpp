/*
 * Checks the files that a document names: its background picture, the pictures of its folios and
 * title blocks, and the Dxf/Dwg drawings behind its folios. Findings go to the journal, and the
 * two background checks also change the document: a path can be moved to the document's own
 * folder, a lost picture is hidden and a lost drawing is detached. Pictures are kept in two
 * places, `document.ListLo` and the `LCartoucheLog` of each folio, so the picture check, the
 * listing, the count and the relinking go through both.
 */
#include "core/model/document/checks/linked_files.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/folio/folio_reports.h"
#include "core/model/symbol/list/symbol_edits.h"

#include <QFileInfo>

namespace quimbel {

namespace {

// Drops the stored folder and keeps the name: `/old/logo.png`, named by a document in `/jobs/a/`,
// gives `/jobs/a/logo.png`. The two parts are joined as they are, so `folderOf` has to end with a
// separator.
QString besideDocument(const FolioDocument& document, const QString& file)
{
    return resolvePath(folderOf(document.FileName) + fileNameOf(file));
}

QString notFoundText(const QString& file)
{
    return file + tr(": Fichier non trouvé");
}

void reportLostBackgroundPicture(const FolioDocument& document, const QString& title)
{
    const QString& file = document.NewImageAP.Fichier;
    const QString tried = besideDocument(document, file);
    const QString absent = tr("Fichier également absent dans le dossier ") + document.words().of;
    journal().Texte(notFoundText(file), clRed, fsBold);
    // When the stored path already leads to the document's folder, both paths are the same and a
    // second line would only repeat the first.
    if (!TextesEgaux(tried, file))
        journal().Texte(notFoundText(tried), clRed, fsBold);
    journal().Texte("( " + absent + " )");
    JournalAvertissement(true, {title, notFoundText(file), absent,
                                tr("L'image d'arrière-plan est donc non visible")});
}

QString picturePlace(const FolioDocument& document, const TLogoQH& picture)
{
    return TexteFolio(document, picture.Folio, TCodeFormatFolio::f_space) + ": ";
}

void listPictures(const FolioDocument& document)
{
    journal().Texte(tr("Liste des images (%1) vérifiées: ").arg(document.words().of), clBlack,
                    fsBold);
    for (const TLogoQH& picture : document.ListLo)
        journal().Texte(picturePlace(document, picture) + picture.Fichier);

    journal().LigneVide();
    journal().Texte(tr("Liste des images (des cartouches) vérifiées: "), clBlack, fsBold);
    const auto folios = document.folios().all();
    for (const TFolio* folio : folios) {
        for (const TLogoQH& picture : folio->LCartoucheLog)
            journal().Texte(picturePlace(document, picture) + picture.Fichier);
    }
    if (std::ranges::none_of(folios, &TFolio::HasImage))
        journal().Texte(tr("Aucune image dans les cartouches"));
    journal().LigneVide();
}

void journalPictureFindings(const PictureReport& report)
{
    for (const QString& line : report.lines) {
        // The report holds plain text with no status, so a lost picture is recognised by this
        // translated phrase. If the lines are worded differently where they are built, they lose
        // their red.
        const bool lost = line.contains(tr("Fichier non trouvé"));
        journal().Texte(line, lost ? clRed : clBlack, lost ? fsBold : 0);
    }
    if (report.missingNames.isEmpty())
        return;
    journal().SousTitre(tr("Synthèse: Liste des fichiers images absents"));
    journal().Texte(
        tr("Liste des fichiers images absents ( %1 ) : ").arg(report.missingNames.size()), clBlack,
        fsBold);
    for (const QString& name : report.missingNames)
        journal().Texte(name);
}

void warnOfMissingPictures(const FolioDocument& document, const QString& title,
                           const QString& countText)
{
    const DocumentWords words = document.words();
    journal().Afficher();
    // All the values go into one `arg` call, which replaces the markers in a single pass: a `%1`
    // inside a file name is then left as it is. Chained calls would replace it.
    AfficherBoiteMessage(tr("%1: \r\r%2: \r%3\r\r%4\rConsulter le Journal pour plus de détails.\r\r"
                            "Rappel : Les fichiers images ne sont pas inclus dans %5,\r"
                            "et doivent donc être dans le même dossier que %5.")
                             .arg(title, words.name, document.FileName, countText, words.the));
}

// Detaches the drawing from the folio. The texts that quote its file name are built first, because
// the last step resets the whole of `DxfDwgAP`, the name included.
void dropBackgroundDrawing(TFolio& folio)
{
    const QString lost = notFoundText(folio.DxfDwgAP.Fichier);
    const QString dropped = tr("Plus de fichier Dxf/Dwg d'arrière-plan pour ce folio");
    journal().Texte(" - " + folio.TextePublic_sansGNF() + ": ", clBlack, fsBold);
    journal().Texte(lost);
    journal().Texte("--> " + dropped);
    JournalAvertissement(true, {folio.TextePublic_sansGNF(), lost, dropped});
    folio.DxfDwgAP = {};
}

void offerBackgroundDrawing(FolioDocument& document, TFolio& folio, const QString& found)
{
    const QString folder = folderOf(document.FileName);
    const Reply reply = AfficherMessageNePlusPrevenir(
        tr("Fichier Dxf/Dwg d'arrière-plan: \r\rFichier non trouvé: %1\r\r"
           "Toutefois un fichier de même nom ( %2 )\rest présent dans le dossier %3.\r( %4 )\r\r"
           "Voulez vous utiliser ce fichier comme arrière-plan ?")
            .arg(folio.DxfDwgAP.Fichier, fileNameOf(found), document.words().of, folder),
        MessageKind::Confirmation, Buttons::YesNo,
        tr("Si besoin, faire de même pour les autres folios"));
    // The tick is read only after a Yes, where it sets the reach: with it, the document's folder
    // is applied through all the folios; without it, this folio alone gets the path that was
    // found.
    if (reply.answer != Answer::Yes)
        EffacerDxfDwgAP(document.folios());
    else if (reply.ticked)
        ChangerDossierDxfDwgAP(document.folios(), folder);
    else
        folio.DxfDwgAP.Fichier = found;
}

} // namespace

// Tries four cases in order: no picture defined, file present at its stored path, file present
// beside the document, file lost. Only the last two change the document.
void VerifierFichierNewImageAP(FolioDocument& document)
{
    const QString title = tr("Vérification de l'image d'arrière-plan");
    journal().Titre(title, document.FileName);
    TImageAP& picture = document.NewImageAP;
    if (!picture.IsDefinie()) {
        journal().Texte(tr("Pas d'image d'arrière-plan dans ce schéma"));
        journal().LigneVide();
    } else if (picture.FichierExiste()) {
        journal().Texte(picture.Fichier + tr(": OK"), clGreen, fsBold);
        journal().LigneVide();
    } else if (NewImageAP_ExisteDansDossierKVS(document)) {
        // Written before the path changes, since the text has to quote the old one.
        journal().Texte(notFoundText(picture.Fichier));
        picture.Fichier = besideDocument(document, picture.Fichier);
        // Loads from `Fichier`, so the new path must already be in place.
        picture.ChargerFichier(false);
        journal().Texte(tr("Fichier renommé: ") + picture.Fichier);
        journal().Texte(picture.Fichier + tr(": OK"), clGreen, fsBold);
    } else {
        reportLostBackgroundPicture(document, title);
        // Only the visibility changes: the path stays stored, and the next check can look for the
        // file again.
        picture.Visible = false;
    }
}

bool NewImageAP_ExisteDansDossierKVS(const FolioDocument& document)
{
    // `isFile` is false for a folder, so a picture with no file name, which resolves to the folder
    // itself, does not count as found.
    return QFileInfo(besideDocument(document, document.NewImageAP.Fichier)).isFile();
}

void VerifierFichierImage(FolioDocument& document, const PictureCheck& check)
{
    const QString title = tr("Vérification de la présence des fichiers images");
    if (check.Titre)
        journal().Titre(title, document.FileName);
    if (check.ShowListe)
        listPictures(document);

    PictureReport report;
    int total = document.ListLo.size();
    int missing = 0;
    for (TLogoQH& picture : document.ListLo) {
        // The call tells whether the picture was found; its negation adds 1 for a lost one and 0
        // otherwise.
        missing += !picture.VerifierFichierImage(document.FileName, picturePlace(document, picture),
                                                 report);
    }
    for (TFolio* folio : document.folios().all()) {
        TListLogoQH& pictures = folio->LCartoucheLog;
        total += pictures.size();
        // The list's version gives a number of lost pictures, not a yes or no. With 3 pictures on
        // the folios, 2 in title blocks and one of these lost, `total` ends at 5 and `missing` at
        // 1.
        missing += pictures.VerifierFichierImage(document.FileName, tr("Cartouche: "), report);
    }

    // Has to be tested first: a document without pictures has none missing either, and would be
    // told that all of them are present.
    if (total == 0) {
        journal().Texte(tr("Aucun fichier image dans ce fichier"), clGreen, fsBold);
    } else if (missing == 0) {
        journal().Texte(tr("Tous les fichiers images sont présents"), clGreen, fsBold);
        journal().Texte(tr("Nombre de fichiers images: %1").arg(total), clGreen, fsBold);
    } else {
        const QString countText = tr("Nombre de fichiers images introuvables: %1").arg(missing);
        warnOfMissingPictures(document, title, countText);
        journalPictureFindings(report);
        // The option governs this warning alone; the message box and the report in the journal
        // come in any case.
        if (check.Avertissement)
            JournalAvertissement(true, {title, countText});
    }
}

void VerifierFichierDxfDwgAP(FolioDocument& document, bool withTitle)
{
    const QString title = tr("Vérification de la présence des fichiers Dxf/Dwg d'arrière-plan");
    const DocumentWords words = document.words();
    if (withTitle) {
        journal().LigneVide();
        journal().Titre(title, document.FileName);
    }
    // Returns nothing, which lets the early exits below write their last line and leave in one
    // statement.
    const auto conclude = [](const QString& text) {
        journal().Texte(text, clGreen, fsBold);
        journal().LigneVide();
    };
    const TFolio* first = PremierFolioAvecDxfDwgAP(document.folios());
    if (!first)
        return conclude(tr("Pas de fichier Dxf/Dwg d'arrière-plan dans ") + words.thisOne);

    journal().SousTitre(title, tr("1/2 - Analyse des fichiers Dxf/Dwg"));
    if (FichiersDxfDwgAP_TousOK(document.folios())) {
        journal().LigneVide();
        return conclude(
            tr("Tous les fichiers Dxf/Dwg d'arrière-plan %1 sont bien présents").arg(words.of));
    }

    journal().SousTitre(title, tr("2/2 - Recherche dans le dossier ") + words.of);
    // The search gave a folio that cannot be changed, so the same one is fetched again through its
    // order, this time for writing.
    TFolio& folio = document.folio(first->Ordre);
    if (folio.DxfDwgAP.fileExists())
        return;
    const QString beside = besideDocument(document, folio.DxfDwgAP.Fichier);
    if (QFileInfo(beside).isFile())
        offerBackgroundDrawing(document, folio, beside);
    else
        dropBackgroundDrawing(folio);
}

QStringList ListeImage(const FolioDocument& document)
{
    QStringList paths;
    // Both calls add to the same list, the title blocks first and the folios' own pictures after
    // them.
    document.folios().ListeImage(paths);
    document.ListLo.ListeImage(paths);
    return paths;
}

int NbImageValide(const FolioDocument& document)
{
    return document.folios().NbImageValide() + document.ListLo.NbImageValide();
}

RelinkedObjects ModifierLien(FolioDocument& document, const QString& oldFile,
                             const QString& newFile)
{
    RelinkedObjects changed{document.ListLo.ModifierLien(oldFile, newFile),
                            ModifierLien(document.ListS, oldFile, newFile)};
    for (TFolio* folio : document.folios().all()) {
        // The title block pictures join those of `ListLo` in one selection, so the caller gets a
        // single list of changed pictures, whatever their place.
        std::ranges::copy(folio->LCartoucheLog.ModifierLien(oldFile, newFile),
                          std::back_inserter(changed.pictures));
    }
    return changed;
}

} // namespace quimbel
