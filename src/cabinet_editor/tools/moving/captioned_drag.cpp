/*
 * Handles the hover and the grab of drawings that carry a text: function blocks, arrows and
 * dimensions. The hit test finds a drawing and the part under the pointer; from these come the
 * cursor, the help and an action that builds the drag. A text goes to the shared caption drag, and
 * the other parts to a drag that edits the lifted drawing step by step. The part and the button
 * read when the drag is built decide what moves until the drop, where corners, text and length are
 * brought up to date.
 */
#include "cabinet_editor/tools/editing/captioned_hit.h"
#include "cabinet_editor/tools/moving/move_handlers.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/tools/drawing/drawing_drags.h"
#include "core/editor/tools/editing/drag.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/drawing_constraint.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

QString operationOf(TDessinAvecTexte kind)
{
    switch (kind) {
    case TDessinAvecTexte::dat_fct:
        return tr("Déplacer un bloc fonctionnel");
    case TDessinAvecTexte::dat_flD:
        return tr("Déplacer une double flèche");
    case TDessinAvecTexte::dat_flCs:
        return tr("Déplacer une cotation ( simple )");
    case TDessinAvecTexte::dat_flCc:
        return tr("Déplacer une cotation ( avec lignes d'attache )");
    default:
        return tr("Déplacer une flèche");
    }
}

bool isEnd(TPositionSD part)
{
    return part == TPositionSD::pBout1 || part == TPositionSD::pBout2;
}

/// Reshapes the part that the left button took, or carries the whole drawing under the right
/// one. A dimension's text goes back beside its line, with the length that it now measures.
class CabinetCaptionedDrag : public LiveDrag {
public:
    // The part and the button are stored here once, so a button pressed later does not change what
    // the drag does. `last_` starts from the same text snapping that `move` uses; with another
    // snapping the first step would make the drawing jump.
    CabinetCaptionedDrag(const CabinetPick& pick, Hit<TDessinDaT> hit)
        : LiveDrag(pick.host, operationOf(hit->Tipe)), host_(pick.host), drawing_(lift(*hit)),
          part_(hit.part), whole_(pick.event.button == Qt::RightButton),
          last_(pick.event.snappedForText())
    {
    }

    void move(const PointerEvent& event) override
    {
        const TPoint point = event.snappedForText();
        const TPoint previous = std::exchange(last_, point);
        if (point == previous)
            return;
        // `last_` takes the pointer's place even when the modifiers constrain the offset, so each
        // step is constrained on its own and not the path as a whole.
        const TPoint offset = VecteurContraint(previous, point, event.modifiers);
        // Under the right button `reshape` is not even called. Under the left one its false result
        // sends the step to the move of the whole drawing.
        if (whole_ || !reshape(event, point, offset))
            drawing_.Deplacer(offset);
    }

private:
    /// False for a part by which the drawing moves whole.
    bool reshape(const PointerEvent& event, TPoint point, TPoint offset)
    {
        if (drawing_.Tipe == TDessinAvecTexte::dat_flI || part_ == TPositionSD::pEntre)
            return false;
        // A rectangle's handle and a free end go to the pointer itself, while a dimension with
        // attachment lines takes the constrained offset. The last branch treats every part other
        // than `pBout1` as the second end.
        if (drawing_.IsRectangle())
            moveHandle(drawing_, part_, point);
        else if (drawing_.IsCotationAvecLigneAttache())
            reshapeDimension(offset);
        else if (part_ == TPositionSD::pBout1)
            drawing_.A1 = endFrom(drawing_.A2, event, point);
        else
            drawing_.A2 = endFrom(drawing_.A1, event, point);
        return true;
    }

    /// Its line slides across; an end slides along it, so that it stays level or upright.
    void reshapeDimension(TPoint offset)
    {
        // With A1 (10, 50), A2 (90, 50) and an offset of (7, 3) the dimension is level: pulling
        // `pBout1` gives A1 (17, 50), and pulling the line lowers `DAttache` by 3 and leaves both
        // ends in place. An upright one uses Y along the line and adds X to `DAttache`.
        const bool level = drawing_.A1.Y == drawing_.A2.Y;
        const TPoint along = level ? TPoint{offset.X, 0} : TPoint{0, offset.Y};
        if (part_ == TPositionSD::pFle)
            drawing_.DAttache += level ? -offset.Y : offset.X;
        else if (part_ == TPositionSD::pBout1)
            drawing_.A1 += along;
        else if (part_ == TPositionSD::pBout2)
            drawing_.A2 += along;
    }

    TPoint endFrom(TPoint fixed, const PointerEvent& event, TPoint point)
    {
        // The opposite end serves as the fixed point of the constraint, so only the end being
        // pulled is changed.
        return event.alt() ? constraint_.PointCoude45(fixed, point) : point;
    }

    void drop() override
    {
        // Only the right button sets `whole_`; a left drag that moved everything by `pEntre` goes
        // on to the checks below.
        if (whole_)
            return;
        if (drawing_.IsRectangle()) {
            drawing_.Ordonner();
            return;
        }
        // For a simple dimension only a pulled end counts. With attachment lines any part does,
        // because sliding the line also changes where the text belongs.
        const bool measured =
            drawing_.IsCotationSimple() ? isEnd(part_) : drawing_.IsCotationAvecLigneAttache();
        if (!measured)
            return;
        const TArmoire& cabinet = host_.document();
        drawing_.PositionnerTexteInitial(true);
        // Sliding the line across leaves A1 and A2 as they were, so the length is refreshed only
        // after an end has moved. The folio's scale is needed to turn the drawn distance into the
        // length shown.
        if (isEnd(part_))
            drawing_.SynchroniserCotation(cabinet.EchelleFolio(drawing_.Folio),
                                          cabinet.dimensionStyle());
    }

    CabinetHost& host_;
    TDessinDaT& drawing_;
    TPositionSD part_;
    bool whole_;
    TPoint last_;
    DrawingConstraint constraint_;
};

std::unique_ptr<Drag> grabCaptioned(const CabinetPick& pick, Hit<TDessinDaT> hit)
{
    if (hit.part != TPositionSD::ptext)
        return std::make_unique<CabinetCaptionedDrag>(pick, hit);
    return grabCaption(pick, *hit, operationOf(hit->Tipe));
}

QString wholeHelp()
{
    return tr("Déplacer tout   CTRL=Dép. H   ALT=Dép. V");
}

MoveTarget functionBlockTarget(Hit<TDessinDaT> hit)
{
    if (hit.part == TPositionSD::ptext)
        return {Cursor::DAT_FCT_TE, {tr("Déplacer le texte")}};
    if (isCorner(hit.part))
        return {Cursor::DAT_FCT_AN, {tr("Déplacer l'angle"), wholeHelp()}};
    return {Cursor::DAT_FCT_LI,
            {tr("Déplacer le coté ") + hit->TexteInfo_Longueur(hit.part), wholeHelp()}};
}

MoveTarget arrowTarget(Hit<TDessinDaT> hit)
{
    if (hit.part == TPositionSD::ptext)
        return {CabinetCursor::DAT_FL_TE, {tr("Déplacer le texte")}};
    // Tested before the plain ends below, because `isEnd` holds for both kinds and each has its
    // own words.
    if (hit->IsCotationAvecLigneAttache()) {
        if (isEnd(hit.part))
            return {CabinetCursor::DAT_FL_AN, {tr("Allonger / Raccoucir la cotation")}};
        return {CabinetCursor::DAT_FL,
                {tr("Déplacer la cotation"), tr("Déplacer la cotation et les lignes d'attache")}};
    }
    if (isEnd(hit.part))
        return {CabinetCursor::DAT_FL_AN, {tr("Déplacer l'extrémité")}};
    return {CabinetCursor::DAT_FL, {tr("Déplacer la flèche")}};
}

} // namespace

std::optional<MoveTarget> moveCabinetCaptionedDrawing(const CabinetPick& pick)
{
    const Hit<TDessinDaT> hit = ChercherDessinDatArmoire(pick);
    // The head of a current arrow has nothing to show; a press still carries it.
    if (!hit || (!pick.isPress() && hit->Tipe == TDessinAvecTexte::dat_flI))
        return {};
    MoveTarget target = hit->IsRectangle() ? functionBlockTarget(hit) : arrowTarget(hit);
    // `pick` and `hit` are captured by value, so the action works on the part that chose the
    // cursor and the help, after this function has returned.
    target.act = [pick, hit] { return grabCaptioned(pick, hit); };
    return target;
}

} // namespace quimbel::mokran
