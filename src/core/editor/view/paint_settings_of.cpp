#include "core/editor/view/paint_settings_of.h"

#include "core/foundation/options/editor_options.h"

namespace quimbel {

PaintSettings paintSettingsOf(const EditorOptions& options)
{
    const ColorTable& colors = options.Couleur;
    const auto& shown = options.Afficher;
    return {.CouleurFond = colors[ColorRole::background],
            .CouleurBroche = colors[ColorRole::pin],
            .CouleurMiniDessin = colors[ColorRole::miniDrawing],
            .CouleurJonction = colors[ColorRole::junction],
            .CouleurCable = colors[ColorRole::cable],
            .CouleurTexteEntree = colors[ColorRole::cableEntryText],
            .CouleurOrigine = colors[ColorRole::symbolName],
            .CouleurSurbrillance = colors[ColorRole::highlight],
            .CarreBroche = shown.Symbole_CarreBroche,
            .Numero_Texte = shown.Numero_Texte,
            .Numero_Ancrage = shown.Numero_Ancrage,
            .Symbole_Produits = shown.Symbole_Produits,
            .CableDef_Produits = shown.CableDef_Produits,
            .Bornier_Liaison = shown.Bornier_Liaison};
}

} // namespace quimbel
