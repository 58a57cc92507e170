#pragma once

#include "core/model/document/tables/generated_tables.h"
#include "core/model/object/folio_set.h"
#include "core/model/table/cell.h"

#include <optional>

namespace quimbel {

class FolioDocument;
class TTabString;

/// What becomes of the tables that the generator made before.
enum class EarlierTables { keep, remove, removeWithFolios };

/// How every generator lays its report on folios: the settings of its "Avancé" page.
struct ReportLayoutSettings {
    TOptionGenererFolio OGF;
    TOptionTableau OTA; ///< Its nature is the generator's, by which its earlier tables are found.
    std::optional<TCase> modelCell;
    EarlierTables earlier = EarlierTables::remove;
};

/// The folios that hold a table of that nature.
TSetFolio FoliosAvecTableau(const FolioDocument& document, TNatureObjet nature);

struct ReportOnFolios {
    int folios = 0; ///< What `GenererTableauSurFolio` gives.
    bool foliosDeleted = false;
    int references = 0; ///< Folio references deleted with the folios.
};

/// Removes the earlier tables, or the folios that hold them in one pass, if asked; then lays the
/// report on folios, writing every step into the journal. When the report does not fit, or a
/// question about the deleted folios is cancelled, the user has been told and the answer is
/// nothing; the caller's edit then puts the document back.
std::optional<ReportOnFolios> GenererRapportSurFolios(FolioDocument& document,
                                                      const TTabString& report,
                                                      const ReportLayoutSettings& settings);

} // namespace quimbel
