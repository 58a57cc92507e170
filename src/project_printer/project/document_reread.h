#pragma once

#include "project_printer/project/project.h"

#include <QStringList>

namespace quimbel::tessup {

/// What a re-read of one document changed in the project's lists.
struct RereadReport {
    QStringList added;   ///< The entries' merged-list lines, in the order they were noted.
    QStringList removed; ///< The same.

    bool empty() const { return added.empty() && removed.empty(); }
};

/// Brings the lists in line with a document read again: its folios that no list holds join its
/// side list, and the entries of folios that it no longer has leave theirs, wherever they stood.
/// Every other entry keeps its place. Costs one pass over the lists and the folios.
RereadReport reconcileDocument(TFusion& project, const FolioDocument& document,
                               TNatureFolio nature);

/// "Actualisation du schéma KVS: ..." or "Actualisation de l'armoire MKVU: ...".
QString rereadMessage(const RereadReport& report, TNatureFolio nature);

} // namespace quimbel::tessup
