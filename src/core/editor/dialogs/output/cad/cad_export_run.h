#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"

#include <QString>

namespace quimbel {

class EditorHost;
class TSetFolio;

/// The warning's line on layer names that are not valid, before their list.
QString wrongLayerNamesText();

/// Exports the folios to the formats and the folder that `option` names, after the checks of
/// fonts and layer names, and opens the first file written when the options ask for it. False
/// when a check or the user stopped it; a file that cannot be written is an Error. The checks
/// and the export make one journal report, or write into the one that the caller began.
/// `table` is the document kind's, whose layers of each kind are checked.
bool exportCadFiles(EditorHost& host, const TSetFolio& folios, const TCADOption& option,
                    bool continuesReport = false,
                    const CadOptionTable& table = schematicCadOptions(),
                    const QString& wrongLayerNames = wrongLayerNamesText());

/// Asks for the options, in the document kind's `form`, and the folder, then exports the visible
/// folio.
void MenuExporterDXFFolio(EditorHost& host, const CadOptionForm& form = schematicCadOptionForm());

} // namespace quimbel
