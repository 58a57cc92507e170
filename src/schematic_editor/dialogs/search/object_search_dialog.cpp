/*
 * Opens the shared object search for a schematic, naming the kinds of text to look through and
 * adding a search of wire numbers. That search works through two callbacks: listNumbers() turns
 * the matching numbers into results, and highlightNumber() takes a chosen result back to its
 * number and marks it.
 */
#include "schematic_editor/dialogs/search/object_search_dialog.h"

#include "core/editor/dialogs/search/object_search_dialog.h"
#include "core/editor/marks/highlights.h"
#include "core/model/document/position_text.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic_text_kinds.h"
#include "schematic_editor/tools/wiring/equipotential.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// An empty filter matches every number. The results point into schema.ListN, so they hold only
// while that list is left unchanged.
std::vector<FoundText> listNumbers(const TSchema& schema, const QString& filter)
{
    std::vector<FoundText> found;
    for (const TNumero& number : schema.ListN) {
        if (number.Text.contains(filter))
            found.push_back({&number, number.Folio, number.Pos,
                             number.Text + "   [ " +
                                 PositionPoint(schema, number.Pos, number.Folio, 1) + " ]"});
    }
    return found;
}

// A number that lies on no wire has no net to follow, and nothing is added.
void highlightNetOf(SchematicHost& host, const TNumero& number)
{
    if (const TFilBus* wire = host.document().ListF.ChercherFilSurUnNumero(number)) {
        const Equipotentiel net = ChercherEquipotentiel(host, *wire);
        host.extension<Highlights>().addAll(net.LFil);
        host.extension<Highlights>().addAll(net.LJon);
    }
}

void highlightNumber(SchematicHost& host, const FoundText& found, bool withNet)
{
    const auto* number = dynamic_cast<const TNumero*>(found.object);
    if (!number)
        return;
    // Looks up by text, so other numbers with the same text are marked too, whereas the net below
    // starts from the chosen number alone.
    host.extension<Highlights>().addAll(host.document().ListN.NumeroExiste(number->Text));
    if (withNet)
        highlightNetOf(host, *number);
}

} // namespace

void Btn_Chercher(SchematicHost& host)
{
    const QStringList kinds = {
        textKeys::symbols,           textKeys::cables,   textKeys::wireNumbers,
        textKeys::folioReferences,   textKeys::texts,    textKeys::textZones,
        textKeys::captionedDrawings, textKeys::revisions};
    // The qualification selects the shared search rather than this function of the same name.
    quimbel::Btn_Chercher(
        host,
        {.kinds = kinds,
         .numbers = NumberSearch{
             .list =
                 [&host](const QString& filter) { return listNumbers(host.document(), filter); },
             .highlight = [&host](const FoundText& found,
                                  bool withNet) { highlightNumber(host, found, withNet); }}});
}

} // namespace quimbel::zarvel
