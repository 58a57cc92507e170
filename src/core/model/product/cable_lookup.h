#pragma once

#include "core/model/product/product_lookup.h"

namespace quimbel {

/// What documents ask of the cable database, whose columns are those of its settings.
///
/// Table and column names come from documents: an implementation checks them against the base's
/// own before any query, and binds the code. A base that cannot be reached is an Error.
class CableLookup : public ProductLookup {
public:
    /// The table of the references that name no class.
    virtual QString NomTableCable() const = 0;
    virtual QString notationColumn() const = 0;
    /// Whether cables are kept in the product database, which has no notation column.
    virtual bool UseMemeBaseZVB() const = 0;

    /// Letter case is ignored. False for a table that does not exist.
    virtual bool hasColumn(const QString& table, const QString& column) const = 0;
    /// Nothing when the table has no cable of that code, whose letter case is ignored.
    virtual std::optional<QString> namedValue(const QString& table, const QString& code,
                                              const QString& column) const = 0;
};

} // namespace quimbel
