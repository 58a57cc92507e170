#include "core/render/cabinet/cabinet_metafile_layers.h"

namespace quimbel {

CabinetLayers cabinetMetafileLayers(CabinetMetafileChoices choices)
{
    CabinetLayers layers{.order = cabinetMetafileOrder(),
                         .supportSymbols = {.plainBackground = false},
                         .railAxis = choices.railAxis ? RailAxis::Shown : RailAxis::Hidden};
    if (!choices.plate)
        layers.order.removeAll(CabinetPaintKind::Support);
    if (!choices.supportSymbols)
        layers.order.removeAll(CabinetPaintKind::SymboleAP);
    return layers;
}

} // namespace quimbel
