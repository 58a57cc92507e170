#pragma once

#include "core/editor/products/database_options.h"

#include <vector>

namespace quimbel {

/// A class of products, which is a table of the base.
struct TBaseClasse {
    QString Nom;
    QString NomDetail;
};

/// What a new base holds, each with an empty table.
const std::vector<TBaseClasse>& defaultProductClasses();

/// Creates a product base with the default classes and its table of classes, and points the
/// settings at it. The base is an SQLite file whatever its name, as Access files can only be read;
/// a name ending in ".mdb" is refused. An existing file is never replaced. On failure `error` says
/// why.
bool CreerBaseAccess(const QString& file, QString& error, TOptionZVBProduit& options);

} // namespace quimbel
