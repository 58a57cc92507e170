#pragma once

#include "core/editor/products/database_options.h"
#include "core/formats/database/database.h"
#include "core/model/product/cable_lookup.h"

#include <QHash>

#include <map>

namespace quimbel {

/// A connection to the base that holds the cables. A table is read once, when it is first asked
/// for.
class CableBase final : public CableLookup {
public:
    /// Throws Error when the base cannot be reached.
    explicit CableBase(TOptionZVCCable options);

    QString NomTableCable() const override { return options_.NomTableCable; }
    QString notationColumn() const override { return options_.NomColonne.Notation; }
    bool UseMemeBaseZVB() const override { return options_.UseMemeBaseZVB; }

    /// The columns that cable values may come from: those of the product tables when the cables
    /// are kept among the products.
    const QStringList& SL_NomColonne() const { return columns_; }
    /// None for a table that the base does not have.
    QStringList columnsOf(const QString& table) const;
    /// Every table of the base: each is a class of cables.
    const QStringList& classes() const { return tables_; }
    /// Null for a table that the base does not have.
    const DataTable* tableData(const QString& table) const;
    const Database& database() const { return *base_; }

    bool hasClass(const QString& table) const override;
    bool hasColumn(const QString& table, const QString& column) const override;
    std::optional<QString> value(const QString& table, const QString& code,
                                 int column) const override;
    std::optional<QString> namedValue(const QString& table, const QString& code,
                                      const QString& column) const override;

private:
    struct LoadedTable {
        DataTable data;
        QHash<QString, std::size_t> rows; ///< By case-folded code.
    };

    const LoadedTable& load(const QString& table) const;

    TOptionZVCCable options_;
    std::unique_ptr<Database> base_;
    QStringList tables_;
    QStringList columns_;
    mutable std::map<QString, LoadedTable> loaded_;
};

} // namespace quimbel
