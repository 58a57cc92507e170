#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/object/object_list.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

// The designators that several definitions of a cable book carry, found in two walks over the
// definitions in the order of the drawing.

namespace quimbel {

class TDefCable;

/// Where a listed definition stands, copied out of it once, so that ordering the definitions and
/// placing them in the journals read only these few values side by side.
struct PlacedDefinition {
    const TDefCable* cable = nullptr;
    std::size_t listed = 0; ///< Its place among the listed definitions.
    int folio = 0;
    TPoint at; ///< Its `A1`.
};

/// Folio after folio, then from left to right, equals in the list's order. The definitions'
/// folios are those of a folio set: they are counted out folio by folio, and only the few of each
/// folio are sorted.
std::vector<PlacedDefinition> inDrawingOrder(const Selection<const TDefCable>& listed);

/// What the journals write of a definition of a repeated designator: a line for the check of
/// duplicates and one for the merging of cores, each empty when its journal is not written.
struct DefinitionLines {
    QString checked;
    QString merged;
};

using DescribeDefinition = std::function<DefinitionLines(const PlacedDefinition&)>;

/// Part of the texts that describe the repeated designators.
struct TextSpan {
    qsizetype start = 0;
    qsizetype size = 0;
};

struct RepeatedDefinition {
    std::size_t listed = 0; ///< Its place among the listed definitions.
    TextSpan checked;
    TextSpan merged;
};

/// A designator that several listed definitions carry, exactly as written.
struct RepeatedDesignator {
    TextSpan designator;
    QString cores;         ///< Of all its definitions, in drawing order.
    std::size_t begin = 0; ///< Its definitions, in drawing order.
    std::size_t end = 0;
    /// Of the first of its definitions in the list's order, among the listed definitions.
    std::size_t firstListed = 0;
};

/// The designators that several listed definitions carry, in the order in which the drawing meets
/// their first definitions. The first walk counts the definitions of each designator; the second
/// describes those of the repeated ones, each straight into its place. Every text is kept in one,
/// in drawing order, so that the journals read them side by side and nothing is freed one by one.
class RepeatedDesignators {
public:
    RepeatedDesignators() = default;
    RepeatedDesignators(const std::vector<PlacedDefinition>& drawn,
                        const DescribeDefinition& describe);

    const std::vector<RepeatedDesignator>& inDrawingOrder() const { return designators_; }
    /// In the list's order of their first definitions.
    std::vector<const RepeatedDesignator*> inListOrder() const;
    std::size_t size() const { return designators_.size(); }
    bool empty() const { return designators_.empty(); }

    std::span<const RepeatedDefinition> definitions(const RepeatedDesignator& designator) const;
    /// The designator's definitions in the list's order.
    std::vector<const RepeatedDefinition*> inListOrder(const RepeatedDesignator& designator) const;
    /// A text read in place: the journal copies it onto its page.
    QString text(TextSpan span) const;

private:
    TextSpan kept(QStringView text);

    std::vector<RepeatedDesignator> designators_;
    std::vector<RepeatedDefinition> definitions_;
    QString texts_;
};

} // namespace quimbel
