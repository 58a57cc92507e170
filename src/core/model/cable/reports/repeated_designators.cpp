/*
 * Groups cable definitions by designator and keeps, for each designator found more than once, its
 * cores and the text that the journals need. inDrawingOrder ranks the definitions; the constructor
 * walks that ranking once to count and once to fill, and the query methods only read the result.
 * Each repeated designator owns a consecutive range of one shared array, and every text is a span
 * of one shared string.
 */
#include "core/model/cable/reports/repeated_designators.h"

#include "core/model/cable/cable_definition.h"
#include "core/model/cable/cable_duplicates.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <optional>

namespace quimbel {
namespace {

// Marks a designator that a single definition carries. As the largest std::size_t, it cannot be a
// real index.
constexpr std::size_t none = std::size_t(-1);

} // namespace

std::vector<PlacedDefinition> inDrawingOrder(const Selection<const TDefCable>& listed)
{
    // One more than the highest folio. An empty list leaves 0, so that bounds holds a single 0 and
    // the later loops do nothing.
    int folios = 0;
    for (const TDefCable* cable : listed)
        folios = std::max(folios, cable->Folio + 1);
    // Where each folio's definitions begin.
    std::vector<std::size_t> bounds(std::size_t(folios) + 1, 0);
    // Each count goes one slot past its folio, so that the running sum turns counts into starts.
    // Folios 0, 2, 0 give 0 2 0 1, then 0 2 2 3: folio 1 has the empty range 2 to 2.
    for (const TDefCable* cable : listed)
        ++bounds[std::size_t(cable->Folio) + 1];
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin());

    std::vector<PlacedDefinition> drawn(listed.size());
    std::vector<std::size_t> next(bounds.begin(), bounds.end() - 1);
    // A folio must be 0 or more, since it indexes next directly.
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const TDefCable& cable = *listed[index];
        drawn[next[std::size_t(cable.Folio)]++] = {
            .cable = &cable, .listed = index, .folio = cable.Folio, .at = cable.A1};
    }
    for (std::size_t folio = 0; folio < std::size_t(folios); ++folio) {
        std::sort(drawn.begin() + std::ptrdiff_t(bounds[folio]),
                  drawn.begin() + std::ptrdiff_t(bounds[folio + 1]),
                  [](const PlacedDefinition& a, const PlacedDefinition& b) {
                      // The place in the list settles equal abscissas, because std::sort does not
                      // keep equals in order by itself.
                      return std::pair(a.at.X, a.listed) < std::pair(b.at.X, b.listed);
                  });
    }
    return drawn;
}

RepeatedDesignators::RepeatedDesignators(const std::vector<PlacedDefinition>& drawn,
                                         const DescribeDefinition& describe)
{
    // Views of the designators: the document outlives the walks, and reading a key leaves its
    // text untouched.
    QHash<QStringView, std::optional<std::size_t>> met;
    met.reserve(qsizetype(drawn.size()));
    std::vector<std::size_t> designatorOf(drawn.size());
    // The number of definitions of each designator, in the order first met.
    std::vector<std::size_t> counts;
    for (std::size_t rank = 0; rank < drawn.size(); ++rank) {
        // A designator not met before gets an empty optional here, then the next free number. M1,
        // K2, M1 give the counts 2, 1 and the numbers 0, 1, 0.
        std::optional<std::size_t>& designator = met[QStringView(drawn[rank].cable->Repere.Text)];
        if (!designator) {
            designator = counts.size();
            counts.push_back(0);
        }
        ++counts[*designator];
        designatorOf[rank] = *designator;
    }

    // The repeated ones, each given room for its definitions.
    std::vector<std::size_t> repeatedOf(counts.size(), none);
    std::size_t total = 0;
    for (std::size_t designator = 0; designator < counts.size(); ++designator) {
        if (counts[designator] < 2)
            continue;
        repeatedOf[designator] = designators_.size();
        // Counts 2, 1, 3 give the ranges starting at 0 and 2, and a total of 5. End starts equal
        // to begin; the second walk advances it.
        designators_.push_back({.begin = total, .end = total});
        total += counts[designator];
    }
    definitions_.resize(total);

    for (std::size_t rank = 0; rank < drawn.size(); ++rank) {
        const std::size_t index = repeatedOf[designatorOf[rank]];
        if (index == none)
            continue;
        const PlacedDefinition& placed = drawn[rank];
        RepeatedDesignator& designator = designators_[index];
        // A range still empty means the designator's first definition in the drawing. firstListed
        // must take a real place here, as its default of 0 would win every later min.
        if (designator.begin == designator.end) {
            designator.designator = kept(placed.cable->Repere.Text);
            designator.firstListed = placed.listed;
        }
        designator.firstListed = std::min(designator.firstListed, placed.listed);
        appendCores(designator.cores, placed.cable->Brin.Notation);
        const DefinitionLines lines = describe(placed);
        definitions_[designator.end++] = {
            .listed = placed.listed, .checked = kept(lines.checked), .merged = kept(lines.merged)};
    }
}

// Sorts without comparing: each designator goes to the slot of its firstListed, then the empty
// slots are dropped. No two share a slot, since a definition carries one designator.
std::vector<const RepeatedDesignator*> RepeatedDesignators::inListOrder() const
{
    std::vector<const RepeatedDesignator*> startingAt;
    for (const RepeatedDesignator& designator : designators_) {
        const std::size_t first = designator.firstListed;
        if (first >= startingAt.size())
            startingAt.resize(first + 1);
        startingAt[first] = &designator;
    }
    std::erase(startingAt, nullptr);
    return startingAt;
}

// The designator must come from this object, because its range indexes this object's definitions_.
std::span<const RepeatedDefinition>
RepeatedDesignators::definitions(const RepeatedDesignator& designator) const
{
    return std::span(definitions_).subspan(designator.begin, designator.end - designator.begin);
}

std::vector<const RepeatedDefinition*>
RepeatedDesignators::inListOrder(const RepeatedDesignator& designator) const
{
    std::vector<const RepeatedDefinition*> ordered;
    for (const RepeatedDefinition& definition : definitions(designator))
        ordered.push_back(&definition);
    std::ranges::sort(ordered, {}, &RepeatedDefinition::listed);
    return ordered;
}

QString RepeatedDesignators::text(TextSpan span) const
{
    // The string shares the storage of texts_ instead of copying it, so it must not outlive this
    // object.
    return QString::fromRawData(texts_.constData() + span.start, span.size);
}

TextSpan RepeatedDesignators::kept(QStringView text)
{
    // Offsets stay good when texts_ grows and moves its storage, which pointers would not.
    const TextSpan span{.start = texts_.size(), .size = text.size()};
    texts_.append(text);
    return span;
}

} // namespace quimbel
