/*
 * Runs the read-only text walk over the chosen kinds, on the whole document, and turns each text
 * that matches into an entry with a line ready for display.
 */
#include "core/model/document/text_search.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/position_text.h"
#include "core/model/document/text_walk.h"

namespace quimbel {

namespace {

// With `wholeText` off, an empty `wanted` matches every text, since `contains` finds an empty
// string anywhere.
bool answers(const QString& text, const QString& wanted, bool wholeText)
{
    return wholeText ? text.compare(wanted, Qt::CaseInsensitive) == 0
                     : text.contains(wanted, Qt::CaseInsensitive);
}

} // namespace

std::vector<FoundText> searchTexts(const FolioDocument& document, const QStringList& kinds,
                                   const QString& wanted, bool wholeText)
{
    const std::vector<ObjectTexts> known = objectTexts(document);
    std::vector<FoundText> found;
    for (const QString& key : kinds) {
        const ObjectTexts* kind = findObjectTexts(known, key);
        if (!kind)
            continue;
        // No folio set is passed on purpose: with one, the walk would leave out the revisions.
        readTexts(document, {key}, nullptr, [&](const PlacedText& placed) {
            const QString& text = placed.slot.text;
            if (!answers(text, wanted, wholeText))
                return;
            // A revision has no object and so no position; the document's name takes the place of
            // the folio.
            const QString where =
                placed.object
                    ? tr("Folio ") + PositionPoint(document, placed.place, placed.folio, 1)
                    : document.words().name;
            const QString detail =
                placed.slot.name.isEmpty() ? "" : " ( " + placed.slot.name + " )";
            found.push_back({placed.object, placed.folio, placed.place,
                             where + ": " + kind->name + ": " + text + detail});
        });
    }
    return found;
}

} // namespace quimbel
