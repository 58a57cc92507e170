/*
 * Adds new wires to a schema and completes them with junctions; both functions work on a schema
 * that the caller is already editing.
 */
#include "schematic_editor/tools/wiring/wire_laying.h"

#include "core/model/schematic/symbols/wire_cutting.h"
#include "core/model/wiring/wires/wire_cleanup.h"
#include "schematic_editor/tools/wiring/junction_tool.h"

namespace quimbel::zarvel {

void AjouterFilCoupe(TSchema& schema, std::span<const TFilBus> segments)
{
    for (const TFilBus& segment : segments) {
        if (segment.HasLongueurNulle())
            continue;
        // Without a cut the optional is empty and the segment goes in whole.
        const auto parts = CouperFilSiSymbole(schema.ListS, segment).value_or(std::vector{segment});
        for (const TFilBus& part : parts)
            schema.ListF.push_back(part);
    }
}

void placeJunctionsAtTees(TSchema& schema, int folio, const TOption& options)
{
    // Each junction is matched with the wire under it, from which PlacerJonction may take the
    // colour.
    for (const TJonction& junction : PlacerJonctionSiFilEnT(schema.ListF, folio, schema.ListJ))
        PlacerJonction(schema, junction, schema.ListF.ChercherFilSurUneJonction(junction), options);
}

} // namespace quimbel::zarvel
