/*
 * Turns what lies under the pointer into what the move, modify and delete tools show and do for
 * plain drawings, captioned drawings and curves. Each public function asks the picker for one kind
 * of object, gives an empty optional when nothing fits, and otherwise packs a cursor, a mouse help
 * and an action. The work on the document sits in the action, which runs when the tool calls it.
 * Moves go to `grab`, changes to a dialog or the ordering menu, deletions to `deleteFromList`.
 * Title block drawings share these helpers, behind a lock check.
 */
#include "core/editor/tools/drawing/drawing_handlers.h"

#include "core/editor/dialogs/drawing/caption_dialog.h"
#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/tools/drawing/drawing_cursors.h"
#include "core/editor/tools/drawing/drawing_drags.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/level_menu.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/render/drawing/outline_painter.h"

namespace quimbel {

namespace {

// A lock gives an empty hit, so callers treat a locked drawing exactly as if nothing were there.
// `action` selects the member of the lock to read: moving, modifying or deleting.
Hit<TDessinDsT> titleBlockDrawing(const Pick& pick, T1VerrouFolio TVerrouFolio::*action)
{
    const bool locked = (shownFolioOf(pick.host).Verrou.*action).Dessin;
    return locked ? Hit<TDessinDsT>() : pick.picker.ChercherDessinCartouche();
}

MouseHelp dragHelp(const QString& left)
{
    return {left, tr("Déplacer tout   CTRL=Dép. H   ALT=Dép. V")};
}

/// Empty for the body of a line, an arrow or a circle.
QString handleHelp(const auto& hit)
{
    // A rectangle gets a text for whatever part was hit: anything outside angle1 to angle4 is
    // taken as a side.
    if (hit->IsRectangle()) {
        return isCorner(hit.part) ? tr("Déplacer l'angle")
                                  : tr("Déplacer le coté ") + hit->TexteInfo_Longueur(hit.part);
    }
    // The empty text makes the caller choose words for the kind: line or circle in `drawingMove`,
    // voltage or double arrow in `captionedDragHelp`.
    return hit.part == TPositionSD::pEntre ? QString() : tr("Déplacer l'extrémité");
}

std::optional<MoveTarget> drawingMove(const Pick& pick, Hit<TDessinDsT> hit, bool inTitleBlock)
{
    if (!hit)
        return {};
    QString help = handleHelp(hit);
    // Not reached with a rectangle, so only a line and a circle need telling apart.
    if (help.isEmpty()) {
        help = hit->IsCercle() ? tr("Modifier le rayon ") : tr("Déplacer la ligne ");
        help += hit->TexteInfo_Longueur(hit.part);
    }
    if (inTitleBlock)
        help += ' ' + titleBlockMark();
    // The action holds copies of the pick and the hit, because it runs after this function has
    // returned.
    return MoveTarget{drawingCursor(*hit, hit.part, inTitleBlock), dragHelp(help),
                      [=] { return grab(pick, hit); }};
}

MouseHelp captionedDragHelp(Hit<TDessinDaT> hit)
{
    // The text comes first and has no right-button help, since `grabCaption` takes it with the
    // left button only.
    if (hit.part == TPositionSD::ptext)
        return {tr("Déplacer le texte")};
    // Tested before `handleHelp`, so the end of a current arrow is not announced as a handle.
    if (hit->Tipe == TDessinAvecTexte::dat_flI)
        return {tr("Déplacer le courant"), tr("Déplacer tout")};
    if (const QString help = handleHelp(hit); !help.isEmpty())
        return dragHelp(help);
    return dragHelp(hit->Tipe == TDessinAvecTexte::dat_flV ? tr("Déplacer la tension")
                                                           : tr("Déplacer la double flèche"));
}

std::optional<Target> drawingChange(const Pick& pick, Hit<TDessinDsT> hit, bool inTitleBlock,
                                    const DrawingToSymbol& toSymbol)
{
    if (!hit)
        return {};
    // In the order of the kinds, as in `plainModes`: 0 is the rectangle and 3 the circle. A new
    // kind needs its words at the matching place; `value` gives an empty text for an index out of
    // range.
    const QStringList names{tr("Modifier le rectangle "), tr("Modifier le rectangle arrondi "),
                            tr("Modifier la ligne "), tr("Modifier le cercle ")};
    QString help = names.value(int(hit->Tipe)) + hit->TexteInfo_Longueur(hit.part);
    if (inTitleBlock)
        help += ' ' + titleBlockMark();

    const auto act = [=] {
        EditorHost& host = pick.host;
        // The button is read from the copied pick. `pressTarget` searches again at each press, so
        // the action belongs to the press and not to an earlier hover.
        if (pick.event.button == Qt::LeftButton) {
            ModifierDessinDst(host, *hit,
                              inTitleBlock ? TDlgActionMode::aModifierCartouche
                                           : TDlgActionMode::aModifier);
        } else if (inTitleBlock) {
            // These drawings are ordered within the shown folio's own list, not the document's,
            // and are not offered as symbols.
            offerOrder(host, shownFolioOf(host).LCartoucheDst, *hit);
        } else if (toSymbol && !hit->IsLigne()) {
            // An empty `toSymbol` tests false and leads to the plain menu, as a line does in any
            // case.
            offerOrder(host, host.document().ListDst, *hit, [&] { toSymbol(*hit); });
        } else {
            offerOrder(host, host.document().ListDst, *hit);
        }
    };
    // `pNul` in place of the hit part: the change concerns the whole drawing, so no handle is
    // suggested.
    return Target{drawingCursor(*hit, TPositionSD::pNul, inTitleBlock),
                  {help, tr("Mettre devant/derrière")},
                  act};
}

// The edit is opened only once the dialog is accepted, so cancelling leaves no undo step.
// Accepting without a change leaves none either, thanks to `commitIfChanged`. `drawing` must be
// the document's own object, since the edit changes it in place.
void modifyCaption(EditorHost& host, const TDessinDaT& drawing)
{
    TDlg106 dialog(host, drawing, TDlgActionMode::aModifier);
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier le texte d'un dessin"));
    edit.change(drawing) = dialog.Dat();
    edit.commitIfChanged();
}

Target captionedChange(const Pick& pick, Hit<TDessinDaT> hit)
{
    const bool onText = hit.part == TPositionSD::ptext;
    // In the order of the kinds, as in `captionedModes`. A kind beyond these three falls back on
    // the double arrow.
    const QStringList names{tr("Modifier le bloc fonctionnel ") + hit->TexteInfo_Longueur(hit.part),
                            tr("Modifier la tension"), tr("Modifier le courant")};
    const QString help = onText ? tr("Modifier le texte")
                                : names.value(int(hit->Tipe), tr("Modifier la double flèche"));
    const auto act = [=] {
        // The button is tested before the part, so a right click on the text still orders the
        // whole drawing.
        if (pick.event.button != Qt::LeftButton)
            offerOrder(pick.host, pick.host.document().ListDat, *hit);
        else if (onText)
            modifyCaption(pick.host, *hit);
        else
            ModifierDessinDat(pick.host, *hit);
    };
    return {drawingCursor(*hit, onText ? hit.part : TPositionSD::pNul),
            {help, tr("Mettre devant/derrière")},
            act};
}

// Builds the delete target. The action keeps `list` and `object` by reference, so both must be the
// document's own and still exist when it runs: `deleteFromList` finds the object by its address,
// and a copy would not be in the list.
Target removal(const Pick& pick, Cursor cursor, const QString& help, const QString& operation,
               const auto& list, const auto& object)
{
    return {cursor, {help}, [=, &list, &object] {
                deleteFromList(pick.host, operation, list, object);
            }};
}

} // namespace

std::optional<MoveTarget> moveDrawing(const Pick& pick)
{
    return drawingMove(pick, pick.picker.ChercherDessinDst(), false);
}

std::optional<MoveTarget> moveTitleBlockDrawing(const Pick& pick)
{
    return drawingMove(pick, titleBlockDrawing(pick, &TVerrouFolio::Deplacer), true);
}

std::optional<MoveTarget> moveCaptionedDrawing(const Pick& pick)
{
    const auto hit = pick.picker.ChercherDessinDat();
    if (!hit)
        return {};
    return MoveTarget{drawingCursor(*hit, hit.part), captionedDragHelp(hit),
                      [=] { return grab(pick, hit); }};
}

std::optional<MoveTarget> moveCurve(const Pick& pick)
{
    const auto hit = pick.picker.ChercherCourbe();
    if (!hit)
        return {};
    // The overlay keeps its own copy of the curve, so painting the handles does not depend on the
    // document's object.
    return MoveTarget{curveCursor(hit.part), dragHelp(tr("Déplacer")),
                      [=] { return grab(pick, hit); },
                      [curve = *hit](const PaintContext& on) { DessinerPoignees(on, curve); }};
}

std::optional<Target> modifyDrawing(const Pick& pick, const DrawingToSymbol& toSymbol)
{
    return drawingChange(pick, pick.picker.ChercherDessinDst(), false, toSymbol);
}

std::optional<Target> modifyTitleBlockDrawing(const Pick& pick)
{
    return drawingChange(pick, titleBlockDrawing(pick, &TVerrouFolio::Modifier), true, {});
}

std::optional<Target> modifyCaptionedDrawing(const Pick& pick)
{
    const auto hit = pick.picker.ChercherDessinDat();
    if (!hit)
        return {};
    return captionedChange(pick, hit);
}

std::optional<Target> modifyCurrentArrow(const Pick& pick)
{
    const auto hit = pick.picker.ChercherDessinDat();
    // Other kinds, and the text of a current arrow, count as no hit here; `modifyCaptionedDrawing`
    // accepts them.
    if (!hit || hit->Tipe != TDessinAvecTexte::dat_flI || hit.part == TPositionSD::ptext)
        return {};
    return captionedChange(pick, hit);
}

std::optional<Target> modifyCurve(const Pick& pick)
{
    const auto hit = pick.picker.ChercherCourbe();
    if (!hit)
        return {};
    const auto act = [=] {
        if (pick.event.button == Qt::LeftButton)
            ModifierCourbe(pick.host, *hit);
        else
            offerOrder(pick.host, pick.host.document().ListDcb, *hit);
    };
    return Target{curveCursor(hit.part),
                  {tr("Modifier la courbe de Bézier"), tr("Mettre devant/derrière")},
                  act};
}

std::optional<Target> deleteDrawing(const Pick& pick)
{
    const auto hit = pick.picker.ChercherDessinDst();
    if (!hit)
        return {};
    // The help describes the drawing that was hit, while the shorter operation names the undo step
    // and is what the confirmation asks: "Supprimer le dessin ?".
    return removal(pick, drawingCursor(*hit, TPositionSD::pNul, false),
                   tr("Supprimer le dessin ") + hit->TexteInfo_Longueur(hit.part),
                   tr("Supprimer le dessin"), pick.host.document().ListDst, *hit);
}

std::optional<Target> deleteTitleBlockDrawing(const Pick& pick)
{
    const auto hit = titleBlockDrawing(pick, &TVerrouFolio::Supprimer);
    if (!hit)
        return {};
    const QString operation = tr("Supprimer le dessin (cartouche)");
    // Removes from the list of the same shown folio whose lock was tested just before.
    return removal(pick, drawingCursor(*hit, TPositionSD::pNul, true),
                   operation + ' ' + hit->TexteInfo_Longueur(hit.part), operation,
                   shownFolioOf(pick.host).LCartoucheDst, *hit);
}

std::optional<Target> deleteCaptionedDrawing(const Pick& pick)
{
    const auto hit = pick.picker.ChercherDessinDat();
    if (!hit)
        return {};
    return removal(pick, drawingCursor(*hit, TPositionSD::pNul),
                   tr("Supprimer le dessin ") + hit->TexteInfo_Longueur(hit.part),
                   tr("Supprimer le dessin"), pick.host.document().ListDat, *hit);
}

std::optional<Target> deleteCurve(const Pick& pick)
{
    const auto hit = pick.picker.ChercherCourbe();
    if (!hit)
        return {};
    const QString operation = tr("Supprimer la courbe de Bézier");
    return removal(pick, curveCursor(hit.part), operation, operation, pick.host.document().ListDcb,
                   *hit);
}

} // namespace quimbel
