/*
 * Prepares the painting of cabinet objects outside a window from the options alone. The context is
 * built whole for one zoom; its last step, which sets pins and mini drawings, can also be run
 * alone on existing settings.
 */
#include "cabinet_editor/options/preview_painting.h"

#include "core/render/cabinet/cabinet_inks.h"

namespace quimbel::mokran {

namespace {
constexpr double fullZoom = 100;
} // namespace

CabinetPreviewContext InitialiserContexteApercuMK(double zoom, const TOption& options)
{
    CabinetPreviewContext context{.view = {zoom / fullZoom, {}}};
    PaintSettings& settings = context.options.settings;
    // Replaces all the settings at once, so the individual ones must follow it.
    settings = cabinetPaintSettings(options.Couleur, options.Afficher.Symbole_CarreBroche);
    settings.ModeCouleur = TNiveauGris::ngColor;
    settings.Rail_Axe = options.Afficher.Rail_Axe;
    ReinitialiserEtatDessinMK(settings, options);
    return context;
}

void ReinitialiserEtatDessinMK(PaintSettings& settings, const TOption& options)
{
    settings.CouleurMiniDessin = options.Couleur[CabinetInk::miniDrawing];
    settings.CouleurBroche = options.Couleur[CabinetInk::pin];
    settings.CarreBroche = options.Afficher.Symbole_CarreBroche;
}

} // namespace quimbel::mokran
