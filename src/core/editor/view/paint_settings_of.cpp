/*
 * Builds the paint settings from the editor's options, then passes them to one registered
 * function, if there is one. That function is held in a static shared by all callers;
 * setOwnPaintSettings replaces it, which affects later calls of paintSettingsOf but not settings
 * already returned.
 */
#include "core/editor/view/paint_settings_of.h"

#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"

namespace quimbel {
namespace {

OwnPaintSettings& ownSettings()
{
    // Created on first use, so registering from another static's initialiser does not depend on
    // the order of initialisation.
    static OwnPaintSettings fill;
    return fill;
}

} // namespace

PaintSettings paintSettingsOf(const EditorOptions& options)
{
    const ColorTable& colors = options.Couleur;
    const auto& shown = options.Afficher;
    PaintSettings settings{.CouleurFond = colorOf(colors, SharedColor::background),
                           .CouleurBroche = colorOf(colors, SharedColor::pin),
                           .CouleurMiniDessin = colorOf(colors, SharedColor::miniDrawing),
                           .CouleurOrigine = colorOf(colors, SharedColor::symbolName),
                           .CouleurSurbrillance = colorOf(colors, SharedColor::highlight),
                           .CarreBroche = shown.Symbole_CarreBroche,
                           .Numero_Texte = shown.Numero_Texte,
                           .Numero_Ancrage = shown.Numero_Ancrage,
                           .Symbole_Produits = shown.Symbole_Produits,
                           .CableDef_Produits = shown.CableDef_Produits,
                           .Bornier_Liaison = shown.Bornier_Liaison};
    // Runs after the shared values are filled in, so the registered function has the last word.
    if (ownSettings())
        ownSettings()(settings, options);
    return settings;
}

void setOwnPaintSettings(OwnPaintSettings fill)
{
    ownSettings() = std::move(fill);
}

} // namespace quimbel
