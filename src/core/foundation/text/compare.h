#pragma once

#include <QString>

namespace quimbel {

/// -1, 0 or 1, for sort orders made of several criteria.
template <typename T>
int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/// French dictionary order, letter case ignored.
int ComparerTexte(QStringView a, QStringView b);

/// The natural order of designations, letter case ignored: runs of digits count as numbers, so
/// K1A < K2 < k3 < K10. It is transitive, whatever the texts.
int ComparerRepere(QStringView a, QStringView b);

/// The natural order, in which whole negative numbers also go by value and come first.
int ComparerEntierOuTexte(QStringView a, QStringView b);

bool TextesEgaux(QStringView a, QStringView b, bool ignoreCase = true);
/// An empty part is in no text.
bool ContientTexte(QStringView part, QStringView text, bool ignoreCase);
bool TermineParTexte(QStringView part, QStringView text, bool ignoreCase);

} // namespace quimbel
