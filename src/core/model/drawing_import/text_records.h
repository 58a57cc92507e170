#pragma once

#include <QStringList>

#include <vector>

namespace quimbel {

struct Workbook;

/// One imported text, for the workbook of the texts of a conversion.
struct TRecTexte {
    QString Texte;
    QString FichierCAD; ///< The drawing's file name, without its folder.
    int Folio = 0;

    bool SurFolio(int folio) const { return Folio == folio; }
};

using TListRecTexte = std::vector<TRecTexte>;

/// 0 by text then folio, 1 by folio then text, 2 by file then text; any other code keeps the order.
void TrierSelonOrdre(TListRecTexte& records, int code);

/// What a conversion gathers from the texts of all its files.
struct TextHarvest {
    bool generate = false; ///< Keep a record of every text.
    TListRecTexte records;
    QStringList missingFonts; ///< Each once, whatever its letter case.
};

struct TextsWorkbookOptions {
    bool sheetPerFolio = false;
    int sortCode = 0; ///< Of the single sheet.
};

/// A sheet "Texte", or one "Folio n" for each of the folios.
Workbook textsWorkbook(TListRecTexte records, int folioCount, const TextsWorkbookOptions& options);

} // namespace quimbel
