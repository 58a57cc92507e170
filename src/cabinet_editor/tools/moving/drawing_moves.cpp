/*
 * Wraps three shared move handlers in the cabinet's wording. Each wrapper calls the shared handler
 * first, returns its empty result untouched, and otherwise changes only the help, so cursor and
 * action stay as the shared code set them. A second hit test with the same picker supplies the
 * part or the length that the words need.
 */
#include "cabinet_editor/tools/moving/move_handlers.h"
#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

// The shared handlers grab and drag; the cabinet says in its own words what a drag of a circle
// or a curve does.

std::optional<MoveTarget> moveCabinetDrawing(const CabinetPick& pick)
{
    std::optional<MoveTarget> target = moveDrawing(pick);
    const Hit<TDessinDsT> hit = pick.picker.ChercherDessinDst();
    // `hit` is read only once the shared handler has given a target, which is taken to mean that
    // this search finds the drawing too. Drawings other than circles keep the shared help.
    if (target && hit->IsCercle())
        target->help = {tr("Agrandir / Réduire le cercle ") + hit->TexteInfo_Longueur(hit.part),
                        tr("Déplacer le cercle   CTRL=Dép. H   ALT=Dép. V")};
    return target;
}

std::optional<MoveTarget> moveCabinetTitleBlockDrawing(const CabinetPick& pick)
{
    std::optional<MoveTarget> target = moveTitleBlockDrawing(pick);
    if (!target)
        return target;
    const Hit<TDessinDsT> hit = pick.picker.ChercherDessinCartouche();
    // The two buttons trade roles compared with a circle on the folio: here the left text moves
    // the circle and the right one resizes it. For other shapes only the right text is replaced.
    if (hit->IsCercle())
        target->help = {tr("Déplacer le cercle ") + hit->TexteInfo_Longueur(hit.part),
                        tr("Agrandir / Réduire le cercle")};
    else
        target->help.right = tr("Déplacer tout");
    return target;
}

std::optional<MoveTarget> moveCabinetCurve(const CabinetPick& pick)
{
    std::optional<MoveTarget> target = moveCurve(pick);
    if (!target)
        return target;
    const TPositionSD part = pick.picker.ChercherCourbe().part;
    QString help = tr("Déplacer la courbe de Bezier");
    if (part == TPositionSD::BzA1 || part == TPositionSD::BzA2)
        help = tr("Déplacer la courbe de Bezier ( Extrémité )");
    else if (part == TPositionSD::BzPc1 || part == TPositionSD::BzPc2)
        help = tr("Déplacer la courbe de Bezier ( Point de contrôle )");
    // The shared help is replaced as a whole, so no words for the right button are carried over
    // from it.
    target->help = {.left = help, .escape = tr("Fin")};
    return target;
}

} // namespace quimbel::mokran
