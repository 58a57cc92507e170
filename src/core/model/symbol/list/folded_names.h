#pragma once

#include <QHash>
#include <QString>

#include <deque>

namespace quimbel {

class TListSym;

/// The case-folded names of a list of symbols, kept from one question to the next so that only
/// the names that changed since are folded again. It is the list's follower: it looks only at the
/// symbols that the list handed out for writing since, and folds again those whose name no longer
/// shares its text with the copy kept here.
///
/// Debug builds check every other name at each look, and throw when one changed unseen.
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
#ifndef NDEBUG
    void expectFollowed(const TListSym& symbols) const;
#endif

    /// One per symbol, in list order; a deque, so that a list of many grows without a copy.
    std::deque<Entry> entries_;
    QHash<QString, int> counts_; ///< How many symbols fold to each name.
};

} // namespace quimbel
