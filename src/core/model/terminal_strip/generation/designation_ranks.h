#pragma once

#include <QHash>
#include <QString>

namespace quimbel {

/// Ranks texts in the order of `ComparerRepere`, texts that it finds equal sharing a rank. A sort
/// of many designations made of few distinct texts then compares small numbers, and compares each
/// distinct text only while ranking.
class DesignationRanks {
public:
    void add(const QString& text) { ranks_.insert(text, 0); }
    /// Once every text has been added.
    void rank();
    /// Of a text that was added.
    int of(const QString& text) const { return ranks_.value(text); }

private:
    QHash<QString, int> ranks_;
};

} // namespace quimbel
