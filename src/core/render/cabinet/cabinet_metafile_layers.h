#pragma once

#include "core/render/cabinet/cabinet_folio_painter.h"

namespace quimbel {

/// What the options let into a cabinet folio's metafile.
struct CabinetMetafileChoices {
    bool plate = true;          ///< "exp_Sup"
    bool supportSymbols = true; ///< "exp_SymSup"
    bool railAxis = false;      ///< Of the rails, as the window shows it.
};

/// Background symbols without their plain backgrounds; never a note.
CabinetLayers cabinetMetafileLayers(CabinetMetafileChoices choices);

} // namespace quimbel
