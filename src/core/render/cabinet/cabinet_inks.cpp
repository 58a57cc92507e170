#include "core/render/cabinet/cabinet_inks.h"

namespace quimbel {

PaintSettings cabinetPaintSettings(const ColorTable& colors, bool squarePins)
{
    return {.CouleurFond = colors[CabinetInk::background],
            .CouleurBroche = colors[CabinetInk::pin],
            .CouleurMiniDessin = colors[CabinetInk::miniDrawing],
            .CouleurOrigine = colors[CabinetInk::symbolName],
            .CouleurSurbrillance = colors[CabinetInk::highlight],
            .CarreBroche = squarePins};
}

} // namespace quimbel
