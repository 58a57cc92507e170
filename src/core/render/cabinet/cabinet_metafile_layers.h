#pragma once

#include "core/render/cabinet/cabinet_folio_painter.h"

namespace quimbel {

/// What the options let into a cabinet folio's metafile.
struct CabinetMetafileChoices {
    bool ExportSupport = true;        ///< The plate.
    bool ExportSymboleSupport = true; ///< The background symbols.
    bool Rail_Axe = false;            ///< The rails' centre lines, as the window shows them.
};

/// Background symbols without their plain backgrounds; never a note.
CabinetLayers cabinetMetafileLayers(CabinetMetafileChoices choices);

} // namespace quimbel
