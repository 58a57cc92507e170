#pragma once

#include "core/formats/database/database.h"
#include "core/model/product/product.h"

// Finds a text in every product of every class. The base leaves out, in one query, the products
// that cannot hold it, the text bound as a value; the rest are compared here, as the engines do
// not agree on the case of accented letters.

namespace quimbel::dusquel {

struct SearchResult {
    QString productClass;
    TProduit product;
    int column = 0; ///< The first that holds the text, letter case ignored.

    /// The column's label and its text, as the results show it.
    QString occurrence() const;
};

/// `onClass` is told of each class as its products are compared, for a progress bar.
std::vector<SearchResult> ChercherDansClasses(const Database& base, const QStringList& classes,
                                              const QString& text, bool ignoreCase,
                                              const std::function<void(int)>& onClass = {});

} // namespace quimbel::dusquel
