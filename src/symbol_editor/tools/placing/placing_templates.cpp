/*
 * Sets the starting values of the placing templates, with a square mini drawing and an arc in the
 * colour of new outlines.
 */
#include "symbol_editor/tools/placing/placing_templates.h"

#include "core/foundation/program/identity.h"
#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

PlacingTemplates::PlacingTemplates() : T1(0)
{
    M1.Dessin = TMicroDessin::mdTrigger;
    M1.Taille = {miniDrawingSize, miniDrawingSize};
    M1.Text = NomEditeur();
    // Read once, so the arc's line and inside start out alike.
    const TColor colour = newOutlineColour();
    Arc1.Trait.Color = colour;
    Arc1.Interieur.Color = colour;
}

} // namespace quimbel::plenor
