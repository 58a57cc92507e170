#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace quimbel {

class EditorHost;
class TSymbole;

/// Gives the copies of one paste their automatic names from one set of the names in use, so
/// that a thousand copies of one designator cost a thousand look-ups, not a million.
class PasteNames {
public:
    /// The names in use in the host's document, taken once.
    explicit PasteNames(EditorHost& host);

    /// Names a copy as the options name a symbol placed where it lies.
    void name(TSymbole& copy);

private:
    /// Whether the options number the copy by its designator alone.
    bool isNumberedByDesignator(const TSymbole& copy) const;

    EditorHost& host_;
    QSet<QString> taken_;             ///< Case folded.
    QHash<QString, int> nextNumbers_; ///< By designator: no smaller number is free.
};

} // namespace quimbel
