#pragma once

#include "core/model/document/tables/generated_tables.h"
#include "core/model/table/cell.h"

#include <optional>

namespace quimbel {

class FolioDocument;
class TTabString;

/// How every generator lays its report on folios: the settings of its "Avancé" page.
struct ReportLayoutSettings {
    TOptionGenererFolio OGF;
    TOptionTableau OTA; ///< Its nature is the generator's, by which its earlier tables are found.
    std::optional<TCase> modelCell;
    bool SupprimerPresent = true; ///< Remove the generator's earlier tables, not their folios.
};

/// Removes the earlier tables if asked, then lays the report on folios, writing both steps into
/// the journal. When the report does not fit, the user has been told, the document is left as it
/// was, earlier tables included, and the answer is nothing.
std::optional<int> GenererRapportSurFolios(FolioDocument& document, const TTabString& report,
                                           const ReportLayoutSettings& settings);

} // namespace quimbel
