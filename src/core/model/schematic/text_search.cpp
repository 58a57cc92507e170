/*
 * Looks for a wanted text among the texts of a schematic and describes each hit in a line fit for
 * display. It goes through a fixed list of kinds, reads the texts of one kind at a time, and keeps
 * those that match in whole or in part.
 */
#include "core/model/schematic/text_search.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/position_text.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_text_kinds.h"

namespace quimbel {

namespace {

bool answers(const QString& text, const QString& wanted, bool wholeText)
{
    // An empty `wanted` is contained in any text, so a partial search for it returns them all.
    return wholeText ? text.compare(wanted, Qt::CaseInsensitive) == 0
                     : text.contains(wanted, Qt::CaseInsensitive);
}

} // namespace

std::vector<FoundText> searchTexts(const TSchema& schema, const QString& wanted, bool wholeText)
{
    const std::vector<ObjectTexts> kinds = objectTexts(schema);
    const QStringList searched = {
        textKeys::symbols,           textKeys::cables,   textKeys::wireNumbers,
        textKeys::folioReferences,   textKeys::texts,    textKeys::textZones,
        textKeys::captionedDrawings, textKeys::revisions};
    std::vector<FoundText> found;
    for (const QString& key : searched) {
        const ObjectTexts* kind = findObjectTexts(kinds, key);
        if (!kind)
            continue;
        // One key per call keeps the results grouped in the order of `searched`, and tells the
        // callback which kind name to print.
        readTexts(schema, {key}, nullptr, [&](const PlacedText& placed) {
            const QString& text = placed.slot.text;
            if (!answers(text, wanted, wholeText))
                return;
            // Without an object there is no position to give, so the line names the schematic
            // itself.
            const QString where =
                placed.object ? tr("Folio ") + PositionPoint(schema, placed.place, placed.folio, 1)
                              : tr("Schéma");
            const QString detail =
                placed.slot.name.isEmpty() ? "" : " ( " + placed.slot.name + " )";
            found.push_back({placed.object, placed.folio, placed.place,
                             where + ": " + kind->name + ": " + text + detail});
        });
    }
    return found;
}

} // namespace quimbel
