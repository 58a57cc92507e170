#pragma once

#include "core/model/table/string_table.h"

#include <QStringList>

#include <vector>

namespace quimbel {

class FolioDocument;

/// What a column of the folio list shows. Columns 3 to 7 offer the title block's texts, from
/// `titleBlockContent` on.
enum class FolioListContent {
    numero,
    numero2Chiffres,
    numero3Chiffres,
    nom,
    nomMajuscule,
    nomMinuscule,
    dessinePar,
    verifiePar,
    approuvePar,
};

/// A content code of columns 3 to 7 is this plus the position of its label in
/// `titleBlockColumnChoices`.
inline constexpr int titleBlockContent = 1000;

/// The captions of the contents of columns 1 and 2, in the order of their codes.
QStringList folioColumnChoices();
/// Those of columns 3 to 7: the revision names, the labels of the title-block texts of `folio`,
/// then "[ Vide ]".
QStringList titleBlockColumnChoices(const FolioDocument& document, int folio);
/// The folio whose title block offers its labels when the user chose none: the first, unless it
/// has no title-block text and the second has some.
int defaultTitleBlockFolio(const FolioDocument& document);

struct FolioListColumn {
    int content = int(FolioListContent::numero);
    QString title;
    int width = 0; ///< In hundredths of a millimetre.
};

struct FolioListSettings {
    std::vector<FolioListColumn> columns;
    int titleBlockFolio = 0; ///< Whose labels the codes of columns 3 to 7 stand for.
    bool reversed = false;
};

/// One row for each folio of the document, in folio order unless reversed. Writes what it does
/// into the journal.
void ListeDesFolios(const FolioDocument& document, const FolioListSettings& settings,
                    TTabString& report);

} // namespace quimbel
