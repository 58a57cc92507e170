/*
 * Converts between texts, fonts and alignments of the program and the cells of a workbook.
 * AjouterCelluleTableur decides whether a text becomes a number, and the other writers go through
 * it, so the rule is the same for plain rows, formatted cells and CSV lines. Each conversion back
 * from a workbook's alignment searches with the forward conversion, which keeps the two directions
 * consistent. Duplicate texts can also be numbered to tell them apart.
 */
#include "core/model/table/exchange/sheet_cells.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/text/csv_line.h"
#include "core/foundation/text/number_parsing.h"

namespace quimbel {
namespace {

constexpr int heightPerPoint = 50;

SharedCellStyle numberStyle(const QString& format)
{
    return std::make_shared<CellStyle>(CellStyle{.numberFormat = format});
}

} // namespace

void AjouterCelluleTableur(SheetRow& row, const QString& text, bool forceText)
{
    // Numeric cells share these two styles, so a style must be replaced, not altered in place.
    // "12" is shown as 12 and "1.234" as 1.23, though the cell keeps the full value.
    static const SharedCellStyle integer = numberStyle("0");
    static const SharedCellStyle real = numberStyle("0.00");
    if (forceText || !EstReel(text))
        row.push_back({text});
    else
        row.push_back({{}, TexteEnReel(text), EstEntier(text) ? integer : real});
}

void AjouterCelluleTableurFormat(SheetRow& row, const QString& text, int alignH,
                                 const TPolice& font, TAlignV alignV)
{
    AjouterCelluleTableur(row, text, false);
    SheetCell& cell = row.back();
    // A new style replaces the shared one for this cell alone. The number format is carried over
    // from the old style, or a number would lose its display.
    cell.sharedStyle = std::make_shared<CellStyle>(
        CellStyle{font.Nom, TaillePoliceVersTableur(font.Haut), font.Style, font.Color,
                  AlignHVersTableur(alignH), AlignVVersTableur(alignV), cell.style().numberFormat});
}

void appendTexts(Worksheet& sheet, const QStringList& texts, bool forceText)
{
    SheetRow row;
    for (const QString& text : texts)
        AjouterCelluleTableur(row, text, forceText);
    sheet.appendRow(std::move(row));
}

void ExporterListeCSVDansFeuille(Workbook& workbook, const QStringList& lines, bool forceText)
{
    Worksheet& sheet = workbook.addSheet();
    for (const QString& line : lines)
        appendTexts(sheet, DecouperLigneCSV(line).fields, forceText);
}

int TaillePoliceVersTableur(int height)
{
    // Rounding loses detail: a height of 120 gives 2, and 2 converts back to 100.
    return roundToInt(double(height) / heightPerPoint);
}

int HauteurPoliceDepuisTableur(int size)
{
    return checkedMul(size, heightPerPoint);
}

SheetAlignH AlignHVersTableur(int alignH, SheetAlignH fallback)
{
    switch (alignH) {
    case alignLeft:
        return SheetAlignH::left;
    case alignCentre:
        return SheetAlignH::centre;
    case alignRight:
        return SheetAlignH::right;
    default:
        return fallback;
    }
}

int AlignHDepuisTableur(SheetAlignH alignment, int fallback)
{
    // The fallback is returned for an alignment that none of the three produces, such as
    // automatic.
    for (const int alignH : {alignLeft, alignCentre, alignRight}) {
        if (AlignHVersTableur(alignH) == alignment)
            return alignH;
    }
    return fallback;
}

SheetAlignV AlignVVersTableur(TAlignV alignV)
{
    if (alignV == TAlignV::avCentre)
        return SheetAlignV::centre;
    // Whatever is neither centre nor top counts as bottom.
    return alignV == TAlignV::avHaut ? SheetAlignV::top : SheetAlignV::bottom;
}

TAlignV AlignVDepuisTableur(SheetAlignV alignment, TAlignV fallback)
{
    for (const TAlignV alignV : {TAlignV::avHaut, TAlignV::avCentre, TAlignV::avBas}) {
        if (AlignVVersTableur(alignV) == alignment)
            return alignV;
    }
    return fallback;
}

TColor CouleurPoliceDepuisTableur(TColor color)
{
    return color == clWhite ? clBlack : color;
}

void NumeroterDoublonsListe(QStringList& texts)
{
    for (qsizetype index = 0; index < texts.size(); ++index) {
        // This must be a copy, since the inner loop renames the item itself. Renamed items are met
        // again later, so a clash with an existing text is resolved too: "Liste", "Liste",
        // "Liste(1)" ends as "Liste(1)(1)", "Liste(2)", "Liste(1)(2)".
        const QString repeated = texts[index];
        if (texts.count(repeated) == 1)
            continue;
        for (int rank = 1; QString & text : texts) {
            if (text == repeated)
                text += QStringLiteral("(%1)").arg(rank++);
        }
    }
}

} // namespace quimbel
