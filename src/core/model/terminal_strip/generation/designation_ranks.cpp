/*
 * Sorts the distinct texts, then numbers them from 0 without gaps.
 */
#include "core/model/terminal_strip/generation/designation_ranks.h"

#include "core/foundation/text/compare.h"

#include <algorithm>
#include <vector>

namespace quimbel {

void DesignationRanks::rank()
{
    std::vector<QString> texts(ranks_.keyBegin(), ranks_.keyEnd());
    std::ranges::stable_sort(
        texts, [](const QString& a, const QString& b) { return ComparerRepere(a, b) < 0; });
    int rank = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // If A and B compare equal and C comes after, they get 0, 0 and 1.
        if (index > 0 && ComparerRepere(texts[index - 1], texts[index]) != 0)
            ++rank;
        ranks_[texts[index]] = rank;
    }
}

} // namespace quimbel
