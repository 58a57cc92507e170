#pragma once

#include <QHashFunctions>
#include <QString>

#include <unordered_map>

namespace quimbel {

class TListSym;
class TSymbole;

/// The terminal symbols of a schematic by name, letter case ignored: one look-up per level in
/// place of a walk of the symbol list.
class TerminalSymbolIndex {
public:
    explicit TerminalSymbolIndex(const TListSym& symbols);

    /// The first of that name, or null.
    const TSymbole* find(const QString& name) const;

private:
    std::unordered_map<QString, const TSymbole*> byName_;
};

} // namespace quimbel
