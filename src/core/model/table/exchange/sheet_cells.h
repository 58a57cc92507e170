#pragma once

#include "core/formats/workbook/workbook.h"
#include "core/foundation/style/font.h"

#include <QStringList>

// Between the texts of the suite and the cells of a workbook.

namespace quimbel {

struct TOptionOExport {
    bool AvecTitre = false;
    bool AvecTitreColonne = false;
    bool ForcerFormatTexte = false; ///< No text becomes a number.
};

using SheetRow = std::vector<SheetCell>;

/// Unless text is forced, an integer or a real written with a point becomes a number.
void AjouterCelluleTableur(SheetRow& row, const QString& text, bool forceText);
void AjouterCelluleTableurFormat(SheetRow& row, const QString& text, int alignH,
                                 const TPolice& font, TAlignV alignV);
void appendTexts(Worksheet& sheet, const QStringList& texts, bool forceText);
/// A new sheet, from lines whose fields are separated by ";".
void ExporterListeCSVDansFeuille(Workbook& workbook, const QStringList& lines, bool forceText);

int TaillePoliceVersTableur(int height);
int HauteurPoliceDepuisTableur(int size);
SheetAlignH AlignHVersTableur(int alignH, SheetAlignH fallback = SheetAlignH::automatic);
int AlignHDepuisTableur(SheetAlignH alignment, int fallback);
SheetAlignV AlignVVersTableur(TAlignV alignV);
TAlignV AlignVDepuisTableur(SheetAlignV alignment, TAlignV fallback);
/// White would not show on a folio.
TColor CouleurPoliceDepuisTableur(TColor color);

/// Two "Liste" become "Liste(1)" and "Liste(2)".
void NumeroterDoublonsListe(QStringList& texts);

} // namespace quimbel
