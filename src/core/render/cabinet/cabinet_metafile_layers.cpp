/*
 * Starts from the metafile order and removes the layers that the choices refuse. The plate and its
 * background symbols are separate choices, so either can appear without the other.
 */
#include "core/render/cabinet/cabinet_metafile_layers.h"

namespace quimbel {

CabinetLayers cabinetMetafileLayers(CabinetMetafileChoices choices)
{
    CabinetLayers layers{.order = cabinetMetafileOrder(),
                         .supportSymbols = {.plainBackground = false},
                         .railAxis = choices.Rail_Axe ? RailAxis::Shown : RailAxis::Hidden};
    if (!choices.ExportSupport)
        layers.order.removeAll(CabinetPaintKind::Support);
    if (!choices.ExportSymboleSupport)
        layers.order.removeAll(CabinetPaintKind::SymboleAP);
    return layers;
}

} // namespace quimbel
