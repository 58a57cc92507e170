/*
 * Serves both as lengths laid end to end, where the sums give positions, and as a pool of numbers.
 * The sums add through checkedAdd instead of plain addition.
 */
#include "core/model/object/integer_list.h"

#include "core/foundation/geometry/transform.h"
#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace quimbel {

bool TListInteger::IsDansList(int value) const
{
    return std::ranges::find(*this, value) != end();
}

void TListInteger::AjouterSiNouveau(int value)
{
    if (!IsDansList(value))
        push_back(value);
}

void TListInteger::MemeValeur(int value)
{
    std::ranges::fill(*this, value);
}

int TListInteger::NewID()
{
    // The set spares a walk of the list for each candidate. From {4, 1, 2} the result is 3,
    // appended last, so the list need not be sorted.
    const std::unordered_set<int> used(begin(), end());
    int id = 1;
    while (used.contains(id))
        ++id;
    return emplace_back(id);
}

int TListInteger::Somme() const
{
    return std::accumulate(begin(), end(), 0, checkedAdd);
}

int TListInteger::SommeD(int index) const
{
    if (index < 0 || index >= int(size()))
        return 0;
    // The entry itself is left out: in {10, 20, 30}, index 2 starts at 30 and ends at 60.
    return std::accumulate(begin(), begin() + index, 0, checkedAdd);
}

int TListInteger::SommeF(int index) const
{
    if (index < 0 || index >= int(size()))
        return 0;
    return checkedAdd(SommeD(index), at(index));
}

void TListInteger::Agrandir(double Coef, bool Plus)
{
    for (int& value : *this)
        AgrandirEntier(value, Plus, Coef);
}

QString TListInteger::TexteInfo(bool withBlanks) const
{
    QString text;
    // The separator also follows the last value: {1, 2} gives "1,2,".
    for (int value : *this)
        text += QString::number(value) + (withBlanks ? ", " : ",");
    return text;
}

} // namespace quimbel
