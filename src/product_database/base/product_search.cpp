#include "product_database/base/product_search.h"

namespace quimbel::dusquel {

QString SearchResult::occurrence() const
{
    return productColumn(column).Col_Lab + ": " + product.Champ(column);
}

std::vector<SearchResult> ChercherDansClasses(const Database& base, const QStringList& classes,
                                              const QString& text, bool ignoreCase,
                                              const std::function<void(int)>& onClass)
{
    std::vector<SearchResult> results;
    for (int index = 0; index < classes.size(); ++index) {
        if (onClass)
            onClass(index);
        for (TProduit& product : readProducts(base.read(classes[index]))) {
            if (!product.Occurence(text, ignoreCase))
                continue;
            const int column = product.Occurence(text, true).value_or(0);
            results.push_back({classes[index], std::move(product), column});
        }
    }
    return results;
}

} // namespace quimbel::dusquel
