#pragma once

#include <QString>

namespace quimbel {
class TSchema;
} // namespace quimbel

namespace quimbel::macro {

/// Which links of a generated folio are bent to a row of the data sheet.
struct FolioRedirection {
    int folio = 0;
    QString sheet;  ///< Given to the links that name none.
    int line = 1;   ///< Imposed on every link, from 1.
    QString symbol; ///< Only that symbol's links; empty for the whole folio.
};

/// Rewrites the links of the folio's symbols, texts, tables and title block, each one journalled.
void ModifierLiensXLSFolio(TSchema& schema, const FolioRedirection& redirection);

} // namespace quimbel::macro
