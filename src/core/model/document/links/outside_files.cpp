/*
 * Gathers the places where a document names an outside file into flat records, then filters or
 * merges them by kind. CollecterFichiers makes one record per use, so a file used twice appears
 * twice. mergedByFile reduces these to one record per path and gathers the folios, while recordsOf
 * keeps the uses apart. Picture and symbol records point at the document's own objects, so they
 * are valid only as long as those stay in place.
 */
#include "core/model/document/links/outside_files.h"

#include "core/model/document/folio_document.h"

#include <QHash>

namespace quimbel {

namespace {

void collectPictures(const FolioDocument& document, std::vector<TEnrFichier>& records)
{
    for (const TLogoQH& picture : document.ListLo)
        records.push_back({.TypeObjet = TTypeObjet::toImage,
                           .Image = &picture,
                           .Folio = picture.Folio,
                           .Fichier = picture.Fichier});
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        // The folio comes from the loop, not from the picture's own field, since the title block
        // that holds the picture decides where it lies.
        for (const TLogoQH& picture : document.folio(folio).LCartoucheLog)
            records.push_back({.TypeObjet = TTypeObjet::toImage,
                               .Image = &picture,
                               .Folio = folio,
                               .Fichier = picture.Fichier});
    }
}

void collectLinkedFiles(const FolioDocument& document, std::vector<TEnrFichier>& records)
{
    for (const TSymbole& symbol : document.ListS) {
        // A symbol has two link fields, so it gives up to two records with the same folio; empty
        // fields give none.
        for (const QString* file : {&symbol.LienExterne.Fichier1, &symbol.LienExterne.Fichier2}) {
            if (!file->isEmpty())
                records.push_back({.TypeObjet = TTypeObjet::toFichierLie,
                                   .Symbole = &symbol,
                                   .Folio = symbol.Folio,
                                   .Fichier = *file});
        }
    }
}

} // namespace

std::vector<TEnrFichier> CollecterFichiers(const FolioDocument& document)
{
    std::vector<TEnrFichier> records;
    // Null means that the document has no such file. The record keeps the default Folio of -1, as
    // does the background picture's below.
    if (const QString* numbering = document.numberingMethodFile();
        numbering && !numbering->isEmpty())
        records.push_back({.TypeObjet = TTypeObjet::toFichierSTN, .Fichier = *numbering});
    if (document.NewImageAP.IsDefinie())
        records.push_back(
            {.TypeObjet = TTypeObjet::toImageAP, .Fichier = document.NewImageAP.Fichier});
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        const TFolio& sheet = document.folio(folio);
        if (sheet.HasFichierDxfDwgAp())
            records.push_back({.TypeObjet = TTypeObjet::toDxfDwgAP,
                               .Folio = folio,
                               .Fichier = sheet.DxfDwgAP.Fichier});
    }
    collectPictures(document, records);
    collectLinkedFiles(document, records);
    return records;
}

std::vector<TEnrFichier> recordsOf(const std::vector<TEnrFichier>& records, TTypeObjet kind)
{
    std::vector<TEnrFichier> chosen;
    for (const TEnrFichier& record : records) {
        if (record.TypeObjet == kind)
            chosen.push_back(record);
    }
    return chosen;
}

std::vector<TEnrFichier> mergedByFile(const std::vector<TEnrFichier>& records, TTypeObjet kind)
{
    std::vector<TEnrFichier> merged;
    // Holds positions in `merged`, not pointers, because emplace_back may move the records when
    // the vector grows.
    QHash<QString, std::size_t> firstOfFile; // By the case-folded path.
    for (const TEnrFichier& record : records) {
        if (record.TypeObjet != kind)
            continue;
        const QString folded = record.Fichier.toCaseFolded();
        if (const auto first = firstOfFile.constFind(folded); first != firstOfFile.cend()) {
            // Only the set grows. Logo.png on folio 2 followed by logo.PNG on folio 5 leaves one
            // record spelled Logo.png, with Folio 2 and folios 2 and 5 in its set.
            merged[*first].SetFolio.add(record.Folio);
            continue;
        }
        firstOfFile.insert(folded, merged.size());
        TEnrFichier& added = merged.emplace_back(record);
        // The copy brings along the set of the record it came from, so it is emptied and starts
        // again from this record's folio.
        added.SetFolio = {};
        added.SetFolio.add(record.Folio);
    }
    return merged;
}

} // namespace quimbel
