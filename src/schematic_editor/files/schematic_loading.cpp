/*
 * Reads a schematic with the user's wire and cable defaults, journals what its checks find, then
 * prepares it for display. The checks of linked files and fonts may change the document, so the
 * preparation comes after them.
 */
#include "schematic_editor/files/schematic_loading.h"

#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/cut_short.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/options/options.h"

namespace quimbel::zarvel {

TSchema ChargerSchema(const QString& path, const TOption& options)
{
    TSchema schema =
        readSchematic(path, {.ShowWaitBar = true,
                             .defaults = {options.Fil.CaracEcran, options.Cable.CaracEcran,
                                          options.Couleur[ColorRole::cable]}});

    // Begun only after the read, so a file that throws leaves no report open.
    beginJournalReport(path, tr("Contrôle du schéma"));
    if (schema.readCutShort)
        journalCutShort(*schema.readCutShort);
    VerifierFichierNewImageAP(schema);
    VerifierFichierImage(schema);
    VerifierFichierDxfDwgAP(schema);
    // With this option on, absent fonts are replaced by the chosen one; otherwise the fonts are
    // checked over the folios.
    if (options.Police_Absente.TjsRemplacer)
        RemplacerPoliceAbsTjs(schema, options.Police_Absente.NewPolice);
    else
        VerifierPolice(schema, schema.ListFo.SetFolioTous());
    VerifierStyleNum(schema);

    MasquerChampVide(schema.ListS);
    ActualiserPositionRefCroise(schema);
    Init_StyleNum(schema);
    return schema;
}

} // namespace quimbel::zarvel
