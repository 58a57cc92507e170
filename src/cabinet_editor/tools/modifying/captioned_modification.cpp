/*
 * Lets the modify tool edit a captioned drawing, with the part that was hit choosing between its
 * text and its line style. One search result serves the cursor, the help and the action, so what
 * the pointer announces is what the click does.
 */
#include "cabinet_editor/tools/editing/captioned_hit.h"
#include "cabinet_editor/tools/modifying/modify_handlers.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/dialogs/drawing/caption_dialog.h"
#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/tools/editing/level_menu.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

/// A dimension's value is the measured length at the folio's scale.
void modifyCaption(CabinetHost& host, const TDessinDaT& drawing)
{
    TDlg106 dialog(host, drawing, TDlgActionMode::aModifier,
                   host.document().EchelleFolio(drawing.Folio));
    // A dialog that is not accepted leaves the cabinet as it was, since no edit has been opened
    // yet.
    if (!dialog.run())
        return;
    CabinetEdit edit(host, tr("Modifier le texte d'un dessin"));
    // The drawing comes in as const; the edit gives the writable one, which takes the dialog's
    // result as a whole.
    edit.change(drawing) = dialog.Dat();
    edit.commitIfChanged();
}

QString helpOf(const Hit<TDessinDaT>& hit)
{
    // Only the function block's help names the part that was hit. Kinds without a case of their
    // own read as a simple arrow.
    switch (hit->Tipe) {
    case TDessinAvecTexte::dat_fct:
        return tr("Modifier le bloc fonctionnel ") + hit->TexteInfo_Longueur(hit.part);
    case TDessinAvecTexte::dat_flD:
        return tr("Modifier la double flèche");
    case TDessinAvecTexte::dat_flCs:
        return tr("Modifier la double flèche cotation");
    case TDessinAvecTexte::dat_flCc:
        return tr("Modifier la cotation ( avec ligne d'attache )");
    default:
        return tr("Modifier la flèche simple");
    }
}

Cursor cursorOf(const Hit<TDessinDaT>& hit)
{
    const bool onText = hit.part == TPositionSD::ptext;
    if (hit->IsRectangle())
        return onText ? Cursor::DAT_FCT_TE : Cursor::DAT_FCT;
    return onText ? CabinetCursor::DAT_FL_TE : CabinetCursor::DAT_FL;
}

} // namespace

std::optional<Target> modifyCabinetCaptionedDrawing(const CabinetPick& pick)
{
    const Hit<TDessinDaT> hit = ChercherDessinDatArmoire(pick);
    if (!hit)
        return {};
    const auto act = [pick, hit] {
        // The right button is tested first and offers the order wherever the drawing was hit.
        // Otherwise the left button must be among those held down, or nothing happens.
        if (pick.event.isRight())
            offerOrder(pick.host, pick.host.document().ListDat, *hit);
        else if (!(pick.event.buttons & Qt::LeftButton))
            return;
        else if (hit.part == TPositionSD::ptext)
            modifyCaption(pick.host, *hit);
        else
            ModifierDessinDat(pick.host, *hit);
    };
    return Target{cursorOf(hit), {helpOf(hit), tr("Mettre devant/derrière")}, act};
}

} // namespace quimbel::mokran
