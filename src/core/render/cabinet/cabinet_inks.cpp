/*
 * Picks the painters' settings out of a colour table by CabinetInk place. The export settings
 * start from the screen ones and then replace the colour mode, the line factor and the background,
 * so a change to pins or highlights reaches both.
 */
#include "core/render/cabinet/cabinet_inks.h"

namespace quimbel {

PaintSettings cabinetPaintSettings(const ColorTable& colors, bool squarePins)
{
    // Settings not named here keep the defaults of PaintSettings.
    return {.CouleurFond = colors[CabinetInk::background],
            .CouleurBroche = colors[CabinetInk::pin],
            .CouleurMiniDessin = colors[CabinetInk::miniDrawing],
            .CouleurOrigine = colors[CabinetInk::symbolName],
            .CouleurSurbrillance = colors[CabinetInk::highlight],
            .CarreBroche = squarePins};
}

PaintSettings cabinetExportSettings(const ColorTable& colors, bool squarePins, TNiveauGris mode,
                                    double lineFactor)
{
    PaintSettings settings = cabinetPaintSettings(colors, squarePins);
    settings.ModeCouleur = mode;
    settings.CoefTrait = lineFactor;
    settings.CouleurFond = colors[CabinetInk::exportBackground];
    return settings;
}

} // namespace quimbel
