#pragma once

#include "core/model/product/text_code.h"

#include <QStringList>

// Composing, describing and rewriting the texts that link to a cell of a workbook.

namespace quimbel {

/// "#T.xls#S1#B12", or "#S1@Total".
QString TexteLienXLS(const TLienXLS& link);
/// "Feuille: S1, Colonne: B, Ligne: 12".
QString DecrireLienXLS(const TLienXLS& link);
/// "[Feuille, Ligne]".
QString TexteChampsLienXLS(TSetLienXLSData parts);

enum class TLienXLSAction : std::uint8_t {
    action_Nrf,  ///< Keep.
    action_Csa,  ///< Complete when absent.
    action_IR,   ///< Impose.
    action_CNom, ///< Replace one cell name by another.
};

QString TexteModeModificationXLS(TLienXLSAction action);

/// What to do with the file, the sheet, the column, the line and the name of each link.
struct TModificationLienXLS {
    TLienXLSAction ActionFi = TLienXLSAction::action_Nrf;
    TLienXLSAction ActionFe = TLienXLSAction::action_Nrf;
    TLienXLSAction ActionCo = TLienXLSAction::action_Nrf;
    TLienXLSAction ActionLi = TLienXLSAction::action_Nrf;
    TLienXLSAction ActionNo = TLienXLSAction::action_Nrf;
    TLienXLSValeur Selection; ///< The values to impose.
    QString NomCaseInitial;
    QString NomCaseFinal;
};

/// Gives the new link; nothing, and the text stays, when it is no spreadsheet link.
std::optional<TLienXLS> AppliquerModificationLienXLS(QString& text,
                                                     const TModificationLienXLS& change);

/// The `count` links that come after a link by position; nothing for any other text.
std::optional<QStringList> DevelopperLienXLS(const QString& text, bool nextColumn, bool nextLine,
                                             int count);
/// One for each field of a symbol.
std::optional<QStringList> DevelopperLienXLSChamps(const QString& text, bool nextColumn,
                                                   bool nextLine);

} // namespace quimbel
