/*
 * Gives the product selection one reading interface over two sources, the product base and the
 * cable base. The shared class keeps the tables already read in a cache and calls the virtual read
 * only for a class it does not hold yet. Each source supplies its own reading, its descriptions
 * and the columns the search shows. A class that cannot be read becomes an empty table with a
 * journal warning, whereas the constructors let an Error through to the caller. After refresh, the
 * tables are read afresh on demand.
 */
#include "core/editor/dialogs/product/product_catalogue.h"

#include "core/editor/products/cable_base.h"
#include "core/editor/products/product_base.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

void warnUnreadable(const QString& name, const QString& message)
{
    // The warning is wrapped in a journal report of its own, so each unreadable class opens and
    // closes one.
    beginJournalReport({}, tr("Edition des produits"));
    JournalAvertissement(true, {tr("Erreur"), name + ": " + message});
    endJournalReport();
}

// A column that the table lacks gives an empty text, which lets bases with fewer columns be shown.
// The row has no such allowance and must exist.
QString cell(const ProductTable& table, int row, const QString& column)
{
    const auto index = table.column(column);
    return index ? table.rows.at(row).at(*index).text : QString();
}

class ProductBaseCatalogue final : public ProductCatalogue {
public:
    explicit ProductBaseCatalogue(const TOptionZVBProduit& options)
        : base_(options.ConnectionString), classTable_(options.NomTableClasse)
    {
    }

    QStringList classes() const override { return base_.classes(); }
    QString classDescription(const QString& name) const override
    {
        return base_.classDescription(classTable_, name);
    }
    void refresh() override
    {
        // Both levels have to be cleared: the base holds what it read, and the inherited cache
        // holds the tables made from it. Without the second call, table() would go on returning
        // the old rows.
        base_.refresh();
        ProductCatalogue::refresh();
    }

    QString summary(const ProductTable& table, int row) const override
    {
        return product(table, row).InfoBref();
    }
    QString web(const ProductTable& table, int row) const override
    {
        return cell(table, row, "WEB");
    }
    QString notation(const ProductTable&, int) const override { return {}; }
    QStringList matchCaptions() const override { return {tr("Fabricant"), tr("Description")}; }

    std::vector<std::pair<QString, int>> defaultColumns() const override
    {
        std::vector<std::pair<QString, int>> columns;
        for (const TGridProduit& place : defaultProductGrid())
            columns.emplace_back(place.FieldName, place.Width);
        return columns;
    }

protected:
    ProductTable read(const QString& name) const override
    {
        try {
            return productTable(base_.products(name));
        } catch (const Error& error) {
            warnUnreadable(name, error.message());
            // The empty table is cached like any other, so the warning is not repeated at each
            // access, only after a refresh.
            return productTable(std::vector<TProduit>());
        }
    }
    QStringList matchColumns() const override { return {"FABRICANT", "DESCRIPTION"}; }

private:
    // Rebuilds just enough of a product for its short description, namely the code, description
    // and maker; the other fields keep their defaults.
    static TProduit product(const ProductTable& table, int row)
    {
        TProduit product;
        product.Code = table.code(row);
        product.Description = cell(table, row, "DESCRIPTION");
        product.Fabricant = cell(table, row, "FABRICANT");
        return product;
    }
    mutable ProductBase base_;
    QString classTable_;
};

class CableBaseCatalogue final : public ProductCatalogue {
public:
    explicit CableBaseCatalogue(const TOptionZVCCable& options)
        : options_(options), base_(std::make_unique<CableBase>(options))
    {
    }

    QStringList classes() const override { return base_->classes(); }
    QString classDescription(const QString&) const override { return {}; }
    void refresh() override
    {
        // The new base is built from the kept options before it replaces the old one. If opening
        // it throws, the old base and the cached tables remain in use.
        base_ = std::make_unique<CableBase>(options_);
        ProductCatalogue::refresh();
    }

    QString summary(const ProductTable& table, int row) const override
    {
        TProduitDefCable cable;
        cable.Code = table.code(row);
        cable.Description = cell(table, row, options_.NomColonne.Description);
        cable.Fabricant = cell(table, row, options_.NomColonne.Fabricant);
        return cable.InfoBref(CableSummary::codeDescriptionMaker);
    }
    QString web(const ProductTable& table, int row) const override
    {
        return cell(table, row, options_.NomColonne.LienWeb);
    }
    QString notation(const ProductTable& table, int row) const override
    {
        return cell(table, row, options_.NomColonne.Notation);
    }
    QStringList matchCaptions() const override
    {
        // The cable columns are named by the settings, so these names serve as captions too. The
        // order must match matchColumns, because captions and values are paired by position.
        return {options_.NomColonne.Produit, options_.NomColonne.Fabricant,
                options_.NomColonne.Description};
    }

    std::vector<std::pair<QString, int>> defaultColumns() const override { return {}; }

protected:
    ProductTable read(const QString& name) const override
    {
        // A null pointer means that the base has no such class; the caller then gets an empty
        // table after the warning.
        if (const DataTable* data = base_->tableData(name))
            return productTable(*data);
        warnUnreadable(name, tr("Cette classe n'existe pas dans la base de donnée"));
        return {};
    }
    QStringList matchColumns() const override
    {
        return {options_.NomColonne.Produit, options_.NomColonne.Fabricant,
                options_.NomColonne.Description};
    }

private:
    TOptionZVCCable options_;
    std::unique_ptr<CableBase> base_;
};

} // namespace

const ProductTable& ProductCatalogue::table(const QString& name) const
{
    // The key is case-folded, so "Moteurs" and "MOTEURS" share one entry, while read receives the
    // name as it was given.
    const QString key = name.toCaseFolded();
    if (const auto found = tables_.find(key); found != tables_.end())
        return found->second;
    // The read is evaluated before the entry is created, so an exception leaves no empty table
    // behind. A map does not move its elements, so a returned reference survives the reading of
    // other classes.
    return tables_[key] = read(name);
}

void ProductCatalogue::refresh()
{
    // This ends the life of the references that table() has handed out; callers must fetch their
    // table again after a refresh.
    tables_.clear();
}

QStringList ProductCatalogue::matchValues(const ProductTable& table, int row) const
{
    QStringList values;
    // A missing column still adds an empty text, so that each value stays under its caption.
    for (const QString& column : matchColumns())
        values << cell(table, row, column);
    return values;
}

std::unique_ptr<ProductCatalogue> productCatalogue(const TOptionZVBProduit& options)
{
    return std::make_unique<ProductBaseCatalogue>(options);
}

std::unique_ptr<ProductCatalogue> cableCatalogue(const TOptionZVCCable& options)
{
    return std::make_unique<CableBaseCatalogue>(options);
}

} // namespace quimbel
