/*
 * Sorts the texts gathered by a conversion and writes them to a workbook. Either all records go to
 * a single sheet in the order asked for, or each goes to the sheet of its folio, ordered by file
 * and text.
 */
#include "core/model/drawing_import/text_records.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/text/translate.h"

#include <QStringList>

#include <algorithm>

namespace quimbel {
namespace {

// Letter case is removed first, so texts that differ only by it count as equal and the next
// criterion decides between them.
int compareText(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.toLower(), b.toLower());
}

bool byTextThenFolio(const TRecTexte& a, const TRecTexte& b)
{
    if (const int order = compareText(a.Texte, b.Texte); order != 0)
        return order < 0;
    return a.Folio < b.Folio;
}

bool byFolioThenText(const TRecTexte& a, const TRecTexte& b)
{
    if (a.Folio != b.Folio)
        return a.Folio < b.Folio;
    return compareText(a.Texte, b.Texte) < 0;
}

bool byFileThenText(const TRecTexte& a, const TRecTexte& b)
{
    if (const int order = a.FichierCAD.compare(b.FichierCAD, Qt::CaseInsensitive); order != 0)
        return order < 0;
    return compareText(a.Texte, b.Texte) < 0;
}

void addHeader(Worksheet& sheet)
{
    sheet.appendRow({{tr("Texte")}, {tr("Fichier DXF")}, {tr("Folio")}});
}

void addRecord(Worksheet& sheet, const TRecTexte& record)
{
    // Folios count from 0 in the records and from 1 in the sheet. The cell is set as a number
    // rather than text, and the three cells follow the columns of addHeader.
    SheetCell folio;
    folio.number = record.Folio + 1;
    sheet.appendRow({{record.Texte}, {record.FichierCAD}, folio});
}

} // namespace

void TrierSelonOrdre(TListRecTexte& records, int code)
{
    // Merge sorts: the locale's comparison need not be a strict weak order.
    switch (code) {
    case 0:
        std::stable_sort(records.begin(), records.end(), byTextThenFolio);
        break;
    case 1:
        std::stable_sort(records.begin(), records.end(), byFolioThenText);
        break;
    case 2:
        std::stable_sort(records.begin(), records.end(), byFileThenText);
        break;
    default:
        break;
    }
}

// The records are taken by value, so sorting them leaves the caller's list in its order. The sort
// code of the options serves the single sheet only.
Workbook textsWorkbook(TListRecTexte records, int folioCount, const TextsWorkbookOptions& options)
{
    Workbook workbook;
    if (!options.sheetPerFolio) {
        TrierSelonOrdre(records, options.sortCode);
        Worksheet& sheet = workbook.addSheet(tr("Texte"));
        addHeader(sheet);
        for (const TRecTexte& record : records)
            addRecord(sheet, record);
        return workbook;
    }

    // One sort, then each record goes to the sheet of its folio.
    TrierSelonOrdre(records, 2);
    // A folio without texts gets its sheet and header too, so that a folio's number is also the
    // index of its sheet in the loop below.
    for (int folio = 0; folio < folioCount; ++folio)
        addHeader(workbook.addSheet(tr("Folio ") + QString::number(folio + 1)));
    for (const TRecTexte& record : records) {
        // A record whose folio lies outside the range has no sheet and is left out.
        if (record.Folio >= 0 && record.Folio < folioCount)
            addRecord(workbook.sheets[record.Folio], record);
    }
    return workbook;
}

} // namespace quimbel
