/*
 * Writes journal lists of the pictures, linked files and background drawings that a document
 * names, and checks whether given paths can be found. Some lists walk the document itself;
 * listPictureFiles and listLinkedFiles instead take records collected beforehand, merge them to
 * one per file, sort them and print them. FolioLines puts folio headings between entries, which
 * relies on entries arriving in folio order. The availability check tries each path as stored and
 * then beside the document, and sorts the results into found and missing.
 */
#include "core/model/document/links/outside_file_report.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/descriptions.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel {

namespace {

constexpr TColor countColor = clBlue;

void writeCount(int count)
{
    journal().Texte(tr("Nombre: %1").arg(count), countColor, fsBold);
    journal().LigneVide();
}

/// Writes a folio's line before the first entry of each new folio.
class FolioLines {
public:
    FolioLines(const FolioDocument& document, bool on) : document_(document), on_(on) {}

    // Compares with the previous entry only, so the caller has to feed folios in order: 0, 0, 2
    // gives two headings, but 0, 2, 0 would give three.
    void before(int folio)
    {
        if (!on_ || folio == last_)
            return;
        last_ = folio;
        journal().Texte(tr("Folio ") + TexteFolioPublic(document_, folio), clBlack, fsBold);
    }

private:
    // Held by reference, so the document has to outlive this object.
    const FolioDocument& document_;
    bool on_;
    // Not -1, because a record of the whole document carries Folio -1 and would then get no
    // heading when it came first.
    int last_ = -2;
};

// The sorts are stable, so records that compare equal stay in collected order; `collected` leaves
// the whole list as it came.
void sortRecords(std::vector<TEnrFichier>& records, OutsideFileOrder order)
{
    const auto byText = [](const QString& a, const QString& b) { return ComparerTexte(a, b) < 0; };
    switch (order) {
    case OutsideFileOrder::byFolio:
        std::ranges::stable_sort(records, {}, &TEnrFichier::Folio);
        break;
    case OutsideFileOrder::byFile:
        std::ranges::stable_sort(records, byText, &TEnrFichier::Fichier);
        break;
    case OutsideFileOrder::bySymbol:
        // Reads Symbole without a test, so this order is for linked-file records; picture records
        // are collected with a null Symbole.
        std::ranges::stable_sort(records, byText,
                                 [](const TEnrFichier& record) { return record.Symbole->Nom(); });
        break;
    case OutsideFileOrder::collected:
        break;
    }
}

void writeFolios(const FolioDocument& document, const TSetFolio& folios)
{
    const QString lead = folios.size() > 1 ? tr("  Sur les folios: ") : tr("  Sur le folio: ");
    journal().Texte(lead + TexteSetFolio(document, folios, FolioSetText::Sentence));
}

} // namespace

void listPictures(const FolioDocument& document, bool folioLines)
{
    // Sorts pointers, which leaves the order of the document's own list alone.
    Selection<const TLogoQH> pictures = document.ListLo.pointers();
    std::ranges::stable_sort(pictures, {}, &TLogoQH::Folio);
    journal().Texte(tr("Image (schéma)"), clBlack, fsBold);
    FolioLines lines(document, folioLines);
    for (const TLogoQH* picture : pictures) {
        lines.before(picture->Folio);
        journal().Texte(picture->Fichier);
    }
    writeCount(int(pictures.size()));

    journal().Texte(tr("Image (cartouche)"), clBlack, fsBold);
    // A fresh object forgets the last folio of the list above, so the title-block list writes its
    // first heading even when it starts on that same folio.
    FolioLines titleLines(document, folioLines);
    int count = 0;
    // Walking the folios by index already gives the order that the headings need, so no sort is
    // required here.
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        for (const TLogoQH& picture : document.folio(folio).LCartoucheLog) {
            titleLines.before(folio);
            journal().Texte(picture.Fichier);
            ++count;
        }
    }
    writeCount(count);
}

void listPictureFiles(const FolioDocument& document, const std::vector<TEnrFichier>& records,
                      OutsideFileOrder order)
{
    // A merged record keeps the folio of its first use: a file named on folios 1 and 4 is printed
    // once, under folio 1 when sorted by folio. The count at the end is therefore one of files,
    // not of uses.
    std::vector<TEnrFichier> files = mergedByFile(records, TTypeObjet::toImage);
    sortRecords(files, order);
    FolioLines lines(document, order == OutsideFileOrder::byFolio);
    for (const TEnrFichier& file : files) {
        lines.before(file.Folio);
        journal().Texte(file.Fichier);
        // The other orders leave out the further folios of a file; only this one prints its whole
        // SetFolio.
        if (order == OutsideFileOrder::byFile)
            writeFolios(document, file.SetFolio);
    }
    writeCount(int(files.size()));
}

void listLinkedFiles(const FolioDocument& document, const std::vector<TEnrFichier>& records,
                     OutsideFileOrder order)
{
    std::vector<TEnrFichier> files = mergedByFile(records, TTypeObjet::toFichierLie);
    // `collected` is sorted by folio here, but the headings below test the order that was asked
    // for, so such a list comes out in folio order without folio lines.
    sortRecords(files, order == OutsideFileOrder::collected ? OutsideFileOrder::byFolio : order);
    FolioLines lines(document, order == OutsideFileOrder::byFolio);
    QString lastName;
    for (const TEnrFichier& file : files) {
        // A null lastName marks the start, so the first file gets a symbol line whatever its
        // symbol is called. Later lines appear only when the name changes, and a file shared by
        // several symbols stands under the symbol of its first record.
        if (order == OutsideFileOrder::bySymbol &&
            (lastName.isNull() || !TextesEgaux(lastName, file.Symbole->Nom()))) {
            lastName = file.Symbole->Nom();
            journal().Texte(TexteInfo_sansGNF(*file.Symbole, 5), clBlack, fsBold);
        }
        lines.before(file.Folio);
        journal().Texte(file.Fichier);
        if (order != OutsideFileOrder::byFile)
            continue;
        // Goes back to the unmerged records, since a merged one keeps only its first symbol. A
        // symbol that names the same file in both of its link fields is listed twice.
        for (const TEnrFichier& use : recordsOf(records, TTypeObjet::toFichierLie)) {
            if (TextesEgaux(use.Fichier, file.Fichier))
                journal().Texte(TexteInfo_sansGNF(*use.Symbole, 5));
        }
    }
    writeCount(int(files.size()));
}

void listBackgroundDrawings(const FolioDocument& document, bool folioLines)
{
    journal().Texte(tr("Fichiers Dxf/Dwg d'arrière-plan"), clBlack, fsBold);
    FolioLines lines(document, folioLines);
    int count = 0;
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        const TFolio& sheet = document.folio(folio);
        if (!sheet.DxfDwgAP.Fichier.isEmpty()) {
            lines.before(folio);
            journal().Texte(sheet.DxfDwgAP.Fichier);
            ++count;
        }
    }
    writeCount(count);
}

namespace {

void checkOneFile(const QString& lead, const QString& path, const QString& none)
{
    if (path.isEmpty()) {
        journal().Texte(none);
        return;
    }
    journal().Texte(lead + path);
    if (QFileInfo::exists(path))
        journal().Texte(path + tr(": OK"));
    else
        journal().Texte(path + tr(": Fichier non trouvé"), clRed);
}

} // namespace

void checkNumberingFile(const FolioDocument& document)
{
    const QString* file = document.numberingMethodFile();
    // A document without a numbering method gives null, which is passed on as an empty path and
    // ends in the "none defined" line.
    checkOneFile(tr("Fichier STN: "), file ? *file : QString(),
                 tr(" - Pas de fichier STN défini - "));
}

void checkBackgroundPicture(const FolioDocument& document)
{
    checkOneFile(tr("Image d'arrière-plan: "), document.NewImageAP.Fichier,
                 tr(" - Pas d'image d'arrière-plan définie - "));
}

QString availablePath(const FolioDocument& document, const QString& stored)
{
    // The stored path wins when it exists; a relative one is tested against the current directory
    // of the process.
    if (QFileInfo::exists(stored))
        return stored;
    // Only the file name is carried over: plans/logo.png stored in a document that lies in job is
    // looked for as job/logo.png.
    const QString beside =
        QFileInfo(document.FileName).absoluteDir().filePath(QFileInfo(stored).fileName());
    // Without a FileName the document has no folder of its own, so whatever `beside` came out as
    // is not used.
    return !document.FileName.isEmpty() && QFileInfo::exists(beside) ? beside : QString();
}

void VerifierDisponibilite(const FolioDocument& document, const QStringList& paths)
{
    journal().Texte(tr("Liste des fichiers à contrôler: "), clBlack, fsBold);
    QStringList available;
    QStringList missing;
    for (const QString& path : paths) {
        QString shown = path;
        const QString found = availablePath(document, path);
        // True for a bare name without a folder. The folder shown is where the file turned up
        // beside the document; it stays empty when the file is missing or was found under the bare
        // name itself.
        if (QFileInfo(path).fileName() == path) {
            const QString folder =
                found.isEmpty() || found == path ? QString() : QFileInfo(found).absolutePath();
            shown += tr(" ( Dossier: %1 )").arg(folder);
        }
        // The text shown here, folder note included, is reused in one of the two lists below, so
        // their counts add up to the number of paths.
        journal().Texte(shown);
        (found.isEmpty() ? missing : available) << shown;
    }
    writeCount(int(paths.size()));
    journal().Texte(tr("Liste des fichiers disponibles: "), clBlack, fsBold);
    journal().Texte(available);
    writeCount(int(available.size()));
    journal().Texte(tr("Liste des fichiers non disponibles ( non trouvés ): "), clBlack, fsBold);
    journal().Texte(missing);
    writeCount(int(missing.size()));
    // One warning covers the whole run and gives the number missing; the names are in the list
    // just written.
    if (!missing.isEmpty()) {
        JournalAvertissement(true, {tr("Certains fichiers sont non disponibles ( non trouvés )"),
                                    tr("Nombre de fichiers: %1").arg(missing.size())});
    }
}

} // namespace quimbel
