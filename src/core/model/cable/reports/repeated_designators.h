#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/object/object_list.h"
#include "core/model/symbol/position_format.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// The designators that several definitions of a cable book carry, found in one walk over the
// definitions in the order of the drawing.

namespace quimbel {

class FolioDocument;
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

/// The positions that the journals show of each definition of a repeated designator.
struct JournalledPositions {
    bool checked = false;                  ///< Format 1, which the check of duplicates shows.
    std::optional<TSetAffPosition> merged; ///< Format 2 with these parts, which merging shows.
};

/// Part of the texts that describe the repeated definitions.
struct TextSpan {
    qsizetype start = 0;
    qsizetype size = 0;
};

/// A definition of a designator that several carry, described once for every journal that
/// lists it.
struct RepeatedDefinition {
    std::size_t drawn = 0;  ///< Its place in the drawing order.
    std::size_t listed = 0; ///< Its place among the listed definitions.
    int folio = 0;
    TextSpan position;       ///< Empty unless asked for.
    TextSpan mergedPosition; ///< Empty unless asked for.
    TextSpan info;           ///< Its designator and its cores.
};

/// A designator that several listed definitions carry, exactly as written.
struct RepeatedDesignator {
    QStringView designator; ///< Of the document's definitions.
    QString cores;          ///< Of all its definitions, in drawing order.
    std::size_t firstDrawn = 0;
    std::size_t begin = 0; ///< Its definitions, in drawing order.
    std::size_t end = 0;
};

/// The designators that several listed definitions carry, in the order in which the drawing meets
/// their first definitions. A definition is described while its designator is read, once a second
/// definition of that designator is met; every description is kept in one text, so that the
/// journals read them side by side and nothing is freed one by one.
class RepeatedDesignators {
public:
    RepeatedDesignators() = default;
    RepeatedDesignators(const FolioDocument& document, const std::vector<PlacedDefinition>& drawn,
                        const JournalledPositions& positions);

    const std::vector<RepeatedDesignator>& inDrawingOrder() const { return designators_; }
    /// In the list's order of their first definitions.
    std::vector<const RepeatedDesignator*> inListOrder() const;
    std::size_t size() const { return designators_.size(); }
    bool empty() const { return designators_.empty(); }

    std::span<const RepeatedDefinition> definitions(const RepeatedDesignator& designator) const;
    /// The designator's definitions in the list's order.
    std::vector<const RepeatedDefinition*> inListOrder(const RepeatedDesignator& designator) const;
    const RepeatedDefinition& firstListed(const RepeatedDesignator& designator) const;
    QStringView text(TextSpan span) const { return QStringView(texts_).mid(span.start, span.size); }

private:
    struct Walk;

    std::vector<RepeatedDesignator> designators_;
    std::vector<RepeatedDefinition> definitions_;
    QString texts_;
};

} // namespace quimbel
