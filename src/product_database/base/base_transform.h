#pragma once

#include "core/formats/database/database.h"

// Brings a base of an older or foreign layout to the one the suite reads: every class table gets
// the standard columns of their standard types, and the class table lists every table.

namespace quimbel::dusquel {

struct TransformOptions {
    bool renameLabel = true;      ///< LIBELLE becomes DESCRIPTION.
    bool renameDate = true;       ///< DATE becomes DATE_SAISIE.
    bool dropExtraColumns = true; ///< Those that the suite does not read.
    bool dropPrefixedTables = true;
    QString prefix = "XXX_"; ///< Letter case counts; an empty prefix drops nothing.
};

/// Reports into the journal. Each table is rebuilt in a transaction of its own, so that one that
/// fails stays as it was and is reported. False when the class table could not be made: the
/// operation then counts a fatal error.
bool TransformerBase(Database& base, const TransformOptions& options,
                     const QStringList& reservedWords);

/// "Créer": drops every table, then makes the class table and the generic classes. False on a
/// fatal error, journalled.
bool CreerBaseVierge(Database& base);

} // namespace quimbel::dusquel
