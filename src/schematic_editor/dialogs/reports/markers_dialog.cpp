/*
 * Equips the shared marker dialog for a schematic by handing it two callbacks that compute marker
 * lines, one for cable definitions and one for wire numbers, along with a few captions. The
 * callbacks read the document and the options when they run, not when the dialog is built.
 */
#include "schematic_editor/dialogs/reports/markers_dialog.h"

#include "core/foundation/text/translate.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {
namespace {

MarkerServices schematicMarkers(SchematicHost& host)
{
    // Both callbacks hold the host by reference, so it must live for as long as they can be
    // called.
    const auto definitions = [&host](const TSetFolio& folios,
                                     const CableDefinitionMarkers& settings) {
        return cableDefinitionMarkers(host.document(), folios, settings,
                                      host.options().DefCable.Nom,
                                      host.extension<LinkedWorkbook>().OExport());
    };
    const auto numbers = [&host](const TSetFolio& folios,
                                 const WireNumberMarkers& settings) -> std::optional<MarkerLines> {
        // A refused check gives nullopt, which keeps a run that was turned down distinct from one
        // that merely yields no lines.
        if (!acceptsObliqueWires(host.document(), folios, tr("Repère et étiquette"),
                                 tr("Fichier à générer") + "," + tr("Numéro ( Conducteur )") +
                                     ": \r\r"))
            return std::nullopt;
        return wireNumberMarkers(host.document(), folios, settings, host.options().LiaisonParNumero,
                                 host.options().Fil.CaracEcran);
    };
    return {.cableDefinitions = definitions,
            .cableFieldNames = host.options().DefCable.Nom,
            .wireNumbers = numbers,
            .cableSymbolsPage = tr("Câble (Symb.)"),
            .documentFolder = tr("Dossier du schéma")};
}

} // namespace

TDlg165::TDlg165(SchematicHost& host) : MarkersDialog(host, schematicMarkers(host)) {}

} // namespace quimbel::zarvel
