#include "core/model/cable/reports/repeated_designators.h"

#include "core/model/cable/cable_definition.h"
#include "core/model/cable/cable_duplicates.h"
#include "core/model/document/position_text.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace quimbel {
namespace {

constexpr int checkedPositionFormat = 1;
constexpr int mergedPositionFormat = 2;
constexpr int infoWithNotation = 2;
constexpr std::size_t none = std::size_t(-1);

/// Each designator met so far: its first definition, and its place among the repeated ones once
/// a second definition is met.
struct MetDesignator {
    std::optional<std::size_t> first;
    std::optional<std::size_t> repeated;
};

/// Where each of `count` items goes when they are laid out by `key`, from 0 to `keys`, keeping
/// their order among equal keys; `bounds` receives where each key's items begin and end.
template <typename KeyOf>
std::vector<std::size_t> countedOut(std::size_t count, std::size_t keys, KeyOf keyOf,
                                    std::vector<std::size_t>& bounds)
{
    bounds.assign(keys + 1, 0);
    for (std::size_t item = 0; item < count; ++item)
        ++bounds[keyOf(item) + 1];
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin());
    std::vector<std::size_t> next(bounds.begin(), bounds.end() - 1);
    std::vector<std::size_t> places(count);
    for (std::size_t item = 0; item < count; ++item)
        places[item] = next[keyOf(item)]++;
    return places;
}

} // namespace

/// The walk over the definitions in drawing order, which groups them by designator and describes
/// the repeated ones as it meets them.
struct RepeatedDesignators::Walk {
    const FolioDocument& document;
    const std::vector<PlacedDefinition>& drawn;
    const JournalledPositions& positions;
    RepeatedDesignators& result;
    /// The designator of each described definition.
    std::vector<std::size_t> owners;

    TextSpan kept(const QString& text)
    {
        const TextSpan span{.start = result.texts_.size(), .size = text.size()};
        result.texts_ += text;
        return span;
    }

    void describe(std::size_t rank, std::size_t owner)
    {
        const PlacedDefinition& placed = drawn[rank];
        appendCores(result.designators_[owner].cores, placed.cable->Brin.Notation);
        RepeatedDefinition definition{
            .drawn = rank, .listed = placed.listed, .folio = placed.folio};
        // Measured once for every format that the journals show.
        const std::optional<FramePosition> place = framePosition(document, placed.at, placed.folio);
        if (positions.checked)
            definition.position = kept(PositionPoint(place, checkedPositionFormat));
        if (positions.merged)
            definition.mergedPosition =
                kept(PositionPoint(place, mergedPositionFormat, *positions.merged));
        definition.info = kept(placed.cable->TexteInfo({}, infoWithNotation));
        result.definitions_.push_back(definition);
        owners.push_back(owner);
    }

    void run()
    {
        // Views of the designators: the document outlives the walk, and reading a key leaves its
        // text untouched.
        QHash<QStringView, MetDesignator> met;
        met.reserve(qsizetype(drawn.size()));
        for (std::size_t rank = 0; rank < drawn.size(); ++rank) {
            const QString& designator = drawn[rank].cable->Repere.Text;
            MetDesignator& seen = met[QStringView(designator)];
            if (!seen.first) {
                seen.first = rank;
                continue;
            }
            if (!seen.repeated) {
                seen.repeated = result.designators_.size();
                result.designators_.push_back(
                    {.designator = designator, .firstDrawn = *seen.first});
                describe(*seen.first, *seen.repeated);
            }
            describe(rank, *seen.repeated);
        }
    }

    /// Puts the designators in the order of their first definitions, each one's definitions
    /// together, all by counting.
    void layOut()
    {
        std::vector<RepeatedDesignator>& designators = result.designators_;
        std::vector<std::size_t> startingAt(drawn.size(), none);
        for (std::size_t index = 0; index < designators.size(); ++index)
            startingAt[designators[index].firstDrawn] = index;
        std::vector<std::size_t> placeOf(designators.size());
        std::vector<RepeatedDesignator> ordered;
        ordered.reserve(designators.size());
        for (const std::size_t index : startingAt) {
            if (index == none)
                continue;
            placeOf[index] = ordered.size();
            ordered.push_back(std::move(designators[index]));
        }

        std::vector<RepeatedDefinition>& definitions = result.definitions_;
        std::vector<std::size_t> bounds;
        const std::vector<std::size_t> places = countedOut(
            definitions.size(), ordered.size(),
            [&](std::size_t definition) { return placeOf[owners[definition]]; }, bounds);
        std::vector<RepeatedDefinition> grouped(definitions.size());
        for (std::size_t definition = 0; definition < definitions.size(); ++definition)
            grouped[places[definition]] = definitions[definition];
        for (std::size_t index = 0; index < ordered.size(); ++index) {
            ordered[index].begin = bounds[index];
            ordered[index].end = bounds[index + 1];
        }
        designators = std::move(ordered);
        definitions = std::move(grouped);
    }
};

std::vector<PlacedDefinition> inDrawingOrder(const Selection<const TDefCable>& listed)
{
    int folios = 0;
    for (const TDefCable* cable : listed)
        folios = std::max(folios, cable->Folio + 1);
    std::vector<std::size_t> bounds;
    const std::vector<std::size_t> places = countedOut(
        listed.size(), std::size_t(folios),
        [&listed](std::size_t index) { return std::size_t(listed[index]->Folio); }, bounds);
    std::vector<PlacedDefinition> drawn(listed.size());
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const TDefCable& cable = *listed[index];
        drawn[places[index]] = {
            .cable = &cable, .listed = index, .folio = cable.Folio, .at = cable.A1};
    }
    for (std::size_t folio = 0; folio < std::size_t(folios); ++folio) {
        std::sort(drawn.begin() + std::ptrdiff_t(bounds[folio]),
                  drawn.begin() + std::ptrdiff_t(bounds[folio + 1]),
                  [](const PlacedDefinition& a, const PlacedDefinition& b) {
                      return std::pair(a.at.X, a.listed) < std::pair(b.at.X, b.listed);
                  });
    }
    return drawn;
}

RepeatedDesignators::RepeatedDesignators(const FolioDocument& document,
                                         const std::vector<PlacedDefinition>& drawn,
                                         const JournalledPositions& positions)
{
    Walk walk{.document = document, .drawn = drawn, .positions = positions, .result = *this};
    walk.run();
    walk.layOut();
}

std::vector<const RepeatedDesignator*> RepeatedDesignators::inListOrder() const
{
    std::vector<const RepeatedDesignator*> startingAt;
    for (const RepeatedDesignator& designator : designators_) {
        const std::size_t first = firstListed(designator).listed;
        if (first >= startingAt.size())
            startingAt.resize(first + 1);
        startingAt[first] = &designator;
    }
    std::erase(startingAt, nullptr);
    return startingAt;
}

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

const RepeatedDefinition&
RepeatedDesignators::firstListed(const RepeatedDesignator& designator) const
{
    return *std::ranges::min_element(definitions(designator), {}, &RepeatedDefinition::listed);
}

} // namespace quimbel
