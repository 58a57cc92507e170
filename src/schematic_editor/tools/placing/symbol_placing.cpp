/*
 * Bundles the schematic's own placing steps as three callbacks and passes them to the placing
 * functions of the enclosing namespace, to which both overloads here forward. The callbacks hold
 * the host by reference, so it must outlive the SymbolPlacing.
 */
#include "schematic_editor/tools/placing/symbol_placing.h"

#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/tools/placing/placement_checks.h"

namespace quimbel::zarvel {

SymbolPlacing schematicPlacing(SchematicHost& host)
{
    return {
        .settle =
            [&host](FolioDocument&, const TSymbole& placed) {
                // The folio document passed in goes unused: the cut needs a schema with its wire
                // list, which comes from the host.
                CouperFilsSousSymbole(host.documentWithoutUndo(), placed, host.options());
            },
        .check = [&host](const TSymbole& placed) { PlacerNewSymbole_VerifierPas(host, placed); },
        .describe = [&host](const TSymbole& placed) { ModifierSymbole(host, placed, 1); }};
}

void PlacerNewSymbole(SchematicHost& host, TSymbole symbol, int size)
{
    quimbel::PlacerNewSymbole(host, schematicPlacing(host), std::move(symbol), size);
}

void PlacerNewSymbole(SchematicHost& host, const QString& path, int size,
                      std::optional<TParamRefCroise::Master> master)
{
    quimbel::PlacerNewSymbole(host, schematicPlacing(host), path, size, master);
}

} // namespace quimbel::zarvel
