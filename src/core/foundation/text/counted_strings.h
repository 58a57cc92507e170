#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace quimbel {

struct TRecStr {
    QString Chaine; ///< As first added.
    int Nombre = 0;
};

/// Counts the occurrences of texts, letter case ignored.
class TCtrString {
public:
    void AddNewString(const QString& text);
    bool IsDansListe(const QString& text) const { return indexes_.contains(text.toUpper()); }

    /// The distinct texts, in order of first occurrence.
    const std::vector<TRecStr>& ListR() const { return entries_; }
    int NbDeString() const { return int(entries_.size()); }
    /// Empty, and -1, for an index outside the list.
    QString GetChaine(int index) const { return has(index) ? entries_[index].Chaine : QString(); }
    int GetNombre(int index) const { return has(index) ? entries_[index].Nombre : -1; }

private:
    bool has(int index) const { return index >= 0 && index < NbDeString(); }

    std::vector<TRecStr> entries_;
    QHash<QString, int> indexes_;
};

} // namespace quimbel
