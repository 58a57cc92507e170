/*
 * Tells the general text walk which further texts a schematic holds: wire numbers, cable
 * definitions and folio references. `ownObjectTexts` pairs each key and label with a walking
 * function, which calls the visitor with the text, its object, its folio and its position.
 */
#include "core/model/schematic/schematic_text_kinds.h"

#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/bulk_changes.h"

namespace quimbel {

namespace {

// The cast is unchecked. It holds because `TSchema::ownObjectTexts` is what hands out the
// functions that use it, so they must be run on a schematic.
TSchema& schematicOf(FolioDocument& document)
{
    return static_cast<TSchema&>(document);
}

// A null set means every folio, whereas an empty set means none.
bool onSchematicFolios(const TSetFolio* folios, int folio)
{
    return !folios || folios->contains(folio);
}

void walkWireNumbers(FolioDocument& document, const TSetFolio* folios,
                     const PlacedTextVisitor& visit)
{
    for (TNumero& number : schematicOf(document).ListN) {
        if (onSchematicFolios(folios, number.Folio))
            visit({TextSlot{number.Text, {}}, &number, number.Folio, number.Pos});
    }
}

void walkCables(FolioDocument& document, const TSetFolio* folios, const PlacedTextVisitor& visit)
{
    for (TDefCable& cable : schematicOf(document).ListDCa) {
        if (!onSchematicFolios(folios, cable.Folio))
            continue;
        // Taken once before the visits, so all the texts of a cable are reported at the same
        // point, even if the visitor alters one of them.
        const TPoint middle = cable.PointMilieu();
        forEachTextSlot(cable, [&](const TextSlot& slot) {
            visit({slot, &cable, cable.Folio, middle});
        });
    }
}

void resizeCableFrames(FolioDocument& document)
{
    ModifierDefCable_TailleCadre_Tous_QueSiAuto(schematicOf(document).ListDCa);
}

/// A reference has a side on each of two folios.
void walkFolioReferences(FolioDocument& document, const TSetFolio* folios,
                         const PlacedTextVisitor& visit)
{
    for (TRenvoiFolio& reference : schematicOf(document).ListR) {
        for (const int side : {1, 2}) {
            const int folio = reference.folioOf(side);
            // Each side is filtered by its own folio: for a reference from folio 2 to folio 5 and
            // a set holding 5 alone, only side 2 is visited. With both folios in the set, the same
            // object is visited twice, with a different text and position.
            if (onSchematicFolios(folios, folio))
                visit({TextSlot{reference.R[side].Text, {}}, &reference, folio,
                       reference.R[side].Pos});
        }
    }
}

} // namespace

std::vector<ObjectTexts> TSchema::ownObjectTexts() const
{
    return {
        {textKeys::wireNumbers, tr("Numéro"), TextMatch::wholeText, walkWireNumbers, {}},
        {textKeys::cables, tr("Câble ( définition )"), TextMatch::wholeObject, walkCables,
         resizeCableFrames},
        {textKeys::folioReferences,
         tr("Renvoi de folio"),
         TextMatch::content,
         walkFolioReferences,
         {}},
    };
}

} // namespace quimbel
