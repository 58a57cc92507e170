#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace quimbel {

class TListSym;

/// The case-folded names of a list of symbols, kept from one question to the next so that only
/// the names that changed since are folded again.
///
/// A name counts as unchanged while it still shares its text with the copy kept here: a write to
/// the symbol's name, however it is reached, gives it a text of its own.
class FoldedNames {
public:
    /// Brings the names up to date with the list.
    void follow(const TListSym& symbols);

    /// Whether a symbol's folded name is exactly this one.
    bool contains(const QString& folded) const { return counts_.contains(folded); }

private:
    struct Entry {
        QString name;
        QString folded;
    };

    void add(const QString& name, Entry& entry);
    void forget(const Entry& entry);

    std::vector<Entry> entries_; ///< One per symbol, in list order.
    QHash<QString, int> counts_; ///< How many symbols fold to each name.
};

} // namespace quimbel
