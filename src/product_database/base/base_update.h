#pragma once

#include "core/formats/database/database.h"

// Brings the active base up to date from a newer one of the same layout.

namespace quimbel::dusquel {

struct UpdateOptions {
    bool createTables = true;   ///< Add the classes that only the source has.
    bool updateProducts = true; ///< Rewrite the products that differ,
    bool onlyIfNewer = true;    ///< when the source's entry date is later.
    bool truncate = true;       ///< Cut texts to their column's length.
    QString dateFormat = "dd/mm/yyyy";
};

struct UpdateResult {
    int newTables = 0;
    int newProducts = 0;
    int updatedProducts = 0;
    QStringList newTableNames;
    bool written = false; ///< False when a failure undid everything.
};

/// Reads each table of both bases once, compares them in memory and writes every change in one
/// transaction, so that the active base is either as before or as after. Reports into the
/// journal.
UpdateResult MettreAJourBase(Database& active, const Database& source, const UpdateOptions& options,
                             const QString& classTable);

} // namespace quimbel::dusquel
