#pragma once

#include "core/output/cad/cad_options.h"

namespace quimbel {

class EditorHost;
class TSetFolio;

/// Exports the folios to the formats and the folder that `option` names, after the checks of
/// fonts and layer names, and opens the first file written when the options ask for it. False
/// when a check or the user stopped it; a file that cannot be written is an Error. The checks
/// and the export make one journal report, or write into the one that the caller began.
bool exportCadFiles(EditorHost& host, const TSetFolio& folios, const TCADOption& option,
                    bool continuesReport = false);

/// Asks for the options and the folder, then exports the visible folio.
void MenuExporterDXFFolio(EditorHost& host);

} // namespace quimbel
