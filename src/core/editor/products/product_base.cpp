/*
 * Reads product tables from a database and keeps them in memory by class. Queries for products go
 * through `load`, which reads a table on first use and stores either its rows or the reason it
 * failed. `products` and `find` throw that reason, while `value` turns it into an empty result.
 * `refresh` drops the cache and lists the tables again.
 */
#include "core/editor/products/product_base.h"

#include "core/foundation/error.h"

namespace quimbel {

ProductBase::ProductBase(const QString& connection) : base_(openDatabase(connection))
{
    refresh();
}

void ProductBase::refresh()
{
    // Ends the life of every reference and pointer that `products` and `find` gave out.
    loaded_.clear();
    classes_ = base_->tables();
    // The match is case-sensitive: "ZV_TABLECLASSE" is left out, "CABLE" stays.
    classes_.removeIf([](const QString& table) { return table.startsWith("ZV_"); });
}

// A missing table, column or row gives an empty text. Names are compared without regard to case,
// and the first matching row wins.
QString ProductBase::classDescription(const QString& classTable, const QString& productClass) const
{
    if (!base_->findTable(classTable))
        return {};
    const DataTable table = base_->read(classTable);
    const auto name = table.columnIndex(u"NOM");
    const auto description = table.columnIndex(u"DESCRIPTION");
    if (!name || !description)
        return {};
    for (const QVariantList& row : table.rows) {
        if (row[*name].toString().compare(productClass, Qt::CaseInsensitive) == 0)
            return row[*description].toString();
    }
    return {};
}

const ProductBase::LoadedClass& ProductBase::load(const QString& productClass) const
{
    // "Cable" and "CABLE" share one entry, read under the spelling asked for first. Map entries do
    // not move when others are added, so references to them last until a refresh.
    const auto [entry, isNew] = loaded_.try_emplace(productClass.toCaseFolded());
    LoadedClass& loaded = entry->second;
    if (!isNew)
        return loaded;
    // The inner catch handles rows that are not products and adds the source to the message; the
    // outer one handles a table that could not be read. In both cases `products` stays empty.
    try {
        const DataTable table = base_->read(productClass);
        try {
            loaded.products = readProducts(table);
        } catch (const Error& error) {
            // A table of another program: its rows say nothing of the file they come from.
            loaded.failure = base_->aboutSource(error.message());
        }
    } catch (const Error& error) {
        loaded.failure = error.message();
    }
    // Backward, so that the first of two equal codes wins.
    for (std::size_t row = loaded.products.size(); row-- > 0;)
        loaded.rows[loaded.products[row].Code.toCaseFolded()] = row;
    return loaded;
}

const std::vector<TProduit>& ProductBase::products(const QString& productClass) const
{
    const LoadedClass& loaded = load(productClass);
    if (loaded.failure)
        throw Error(*loaded.failure);
    return loaded.products;
}

const TProduit* ProductBase::find(const QString& productClass, const QString& code) const
{
    // Comes first because it throws for a failed class; the `load` after it then only finds the
    // cached entry. An unknown code gives the size of the list, which is no valid row.
    const std::vector<TProduit>& all = products(productClass);
    const std::size_t row = load(productClass).rows.value(code.toCaseFolded(), all.size());
    return row < all.size() ? &all[row] : nullptr;
}

bool ProductBase::hasClass(const QString& productClass) const
{
    return classes_.contains(productClass, Qt::CaseInsensitive);
}

std::optional<QString> ProductBase::value(const QString& productClass, const QString& code,
                                          int column) const
{
    // The failure is checked before calling `find`, which would throw; an unreadable class gives
    // no value instead.
    const TProduit* product = load(productClass).failure ? nullptr : find(productClass, code);
    return product ? std::optional(product->Champ(column)) : std::nullopt;
}

} // namespace quimbel
