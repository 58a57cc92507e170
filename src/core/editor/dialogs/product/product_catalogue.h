#pragma once

#include "core/editor/dialogs/product/product_table.h"
#include "core/editor/products/database_options.h"

#include <QStringList>

#include <map>
#include <memory>

namespace quimbel {

/// What the product selection reads: the product base, or the cable base with the columns that
/// its settings name. Nothing here changes a base.
class ProductCatalogue {
public:
    virtual ~ProductCatalogue() = default;

    virtual QStringList classes() const = 0;
    /// Empty, with a warning in the journal, when the class cannot be read.
    const ProductTable& table(const QString& name) const;
    virtual QString classDescription(const QString& name) const = 0;
    /// Forgets what was read.
    virtual void refresh();

    /// The short description of a row, its web address and its cores.
    virtual QString summary(const ProductTable& table, int row) const = 0;
    virtual QString web(const ProductTable& table, int row) const = 0;
    virtual QString notation(const ProductTable& table, int row) const = 0;

    /// What the search shows of a product after its class and code.
    virtual QStringList matchCaptions() const = 0;
    QStringList matchValues(const ProductTable& table, int row) const;

    /// With no remembered layout, the columns and their widths at the nominal font.
    virtual std::vector<std::pair<QString, int>> defaultColumns() const = 0;

protected:
    virtual ProductTable read(const QString& name) const = 0;
    virtual QStringList matchColumns() const = 0;

private:
    mutable std::map<QString, ProductTable> tables_;
};

/// Both throw Error when the base cannot be reached.
std::unique_ptr<ProductCatalogue> productCatalogue(const TOptionZVBProduit& options);
std::unique_ptr<ProductCatalogue> cableCatalogue(const TOptionZVCCable& options);

} // namespace quimbel
