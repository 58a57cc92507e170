#include "product_database/base/product_search.h"

#include "core/foundation/text/number_text.h"

#include <algorithm>

namespace quimbel::dusquel {

namespace {

/// Whether the text could be part of a number as a product shows it ("12,500000"), which no
/// engine writes alike: the numbers are then compared here, in every product.
bool couldBeInANumber(const QString& text)
{
    return std::ranges::all_of(text, [](QChar letter) {
        return letter.isDigit() || letter == u'-' || letter == decimalSeparator();
    });
}

/// The product columns of texts, which the base compares first; and all of them.
struct SearchColumns {
    QStringList texts;
    QStringList all;
};

SearchColumns searchColumns()
{
    SearchColumns columns;
    const TProduit product;
    for (int index = 0; index < productColumnCount; ++index) {
        const QString name = productColumnNames[std::size_t(index)].toString();
        columns.all << name;
        if (!product.number(index))
            columns.texts << name;
    }
    return columns;
}

std::vector<DataTable> candidates(const Database& base, const QStringList& classes,
                                  const QString& text)
{
    static const SearchColumns columns = searchColumns();
    if (!couldBeInANumber(text))
        return base.readRowsHolding(classes, columns.all, columns.texts, text);
    std::vector<DataTable> tables;
    for (const QString& productClass : classes)
        tables.push_back(base.read(productClass));
    return tables;
}

} // namespace

QString SearchResult::occurrence() const
{
    return productColumn(column).Col_Lab + ": " + product.Champ(column);
}

std::vector<SearchResult> ChercherDansClasses(const Database& base, const QStringList& classes,
                                              const QString& text, bool ignoreCase,
                                              const std::function<void(int)>& onClass)
{
    const std::vector<DataTable> tables = candidates(base, classes, text);
    std::vector<SearchResult> results;
    for (int index = 0; index < classes.size(); ++index) {
        if (onClass)
            onClass(index);
        for (TProduit& product : readProducts(tables[std::size_t(index)])) {
            if (!product.Occurence(text, ignoreCase))
                continue;
            const int column = product.Occurence(text, true).value_or(0);
            results.push_back({classes[index], std::move(product), column});
        }
    }
    return results;
}

} // namespace quimbel::dusquel
