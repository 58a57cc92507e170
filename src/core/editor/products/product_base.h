#pragma once

#include "core/formats/database/database.h"
#include "core/model/product/product.h"

#include <QHash>

#include <map>

namespace quimbel {

/// A connection to the product database, which has one table for each class. A class is read once,
/// when it is first asked for.
class ProductBase final : public ProductLookup {
public:
    /// Throws Error when the base cannot be reached.
    explicit ProductBase(const QString& connection);

    /// The tables that are not the program's own.
    const QStringList& classes() const { return classes_; }
    /// Empty when the base gives none.
    QString classDescription(const QString& classTable, const QString& productClass) const;
    /// Both throw Error for a table that is not one of products.
    const std::vector<TProduit>& products(const QString& productClass) const;
    const TProduit* find(const QString& productClass, const QString& code) const;
    /// Forgets what was read.
    void refresh();

    bool hasClass(const QString& productClass) const override;
    std::optional<QString> value(const QString& productClass, const QString& code,
                                 int column) const override;

private:
    struct LoadedClass {
        std::vector<TProduit> products;
        QHash<QString, std::size_t> rows; ///< By case-folded code.
        std::optional<QString> failure;   ///< Kept, or each repaint would try again.
    };

    const LoadedClass& load(const QString& productClass) const;

    std::unique_ptr<Database> base_;
    QStringList classes_;
    mutable std::map<QString, LoadedClass> loaded_;
};

} // namespace quimbel
