/*
 * Move, modify and delete handlers for images, in pairs: one for the images of the folio, one for
 * those of its title block. Both members of a pair use the same search result type and mostly the
 * same code, with other cursors and wording. The title block handlers first consult the lock of
 * the shown folio for their action and find nothing when it is set. Finding changes nothing; the
 * edit, the dialog or the drag starts when the target's act runs.
 */
#include "core/editor/tools/image/image_handlers.h"

#include "core/editor/dialogs/image/image_dialog.h"
#include "core/editor/tools/drawing/drawing_drags.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/title_block.h"

namespace quimbel {

namespace {

/// Width and height change apart, and a side never crosses the opposite one.
class ImageResize : public LiveDrag {
public:
    ImageResize(const Pick& pick, Hit<TLogoQH> hit, const QString& operation)
        : LiveDrag(pick.host, operation), image_(lift(*hit)), part_(hit.part),
          last_(pick.event.snapped)
    {
    }

    void move(const PointerEvent& event) override
    {
        // Stores the new point and compares it with the previous one in a single step, so pointer
        // moves within the same snapped point do no work.
        if (std::exchange(last_, event.snapped) == event.snapped)
            return;
        Span box{image_.Pos, image_.Angle(3)};
        moveHandle(box, part_, event.snapped);
        // With the image from X 10 to 30, dragging the left side to 25 gives Pos.X 25 and L 5.
        // Dragging it to 35 fails the test, so X and L keep their last values while the vertical
        // test below may still pass. Equality fails too, so a resize never sets a side to zero.
        if (box.A1.X < box.A2.X) {
            image_.Pos.X = box.A1.X;
            image_.L = box.A2.X - box.A1.X;
        }
        if (box.A1.Y < box.A2.Y) {
            image_.Pos.Y = box.A1.Y;
            image_.H = box.A2.Y - box.A1.Y;
        }
    }

private:
    TLogoQH& image_;
    TPositionSD part_;
    TPoint last_;
};

// The member pointer selects which action's lock is read. An empty hit makes the calling handler
// return no target, so the search passes on to the handlers after it.
Hit<TLogoQH> titleBlockImage(const Pick& pick, T1VerrouFolio TVerrouFolio::*action)
{
    const bool locked = (shownFolioOf(pick.host).Verrou.*action).Dessin;
    return locked ? Hit<TLogoQH>() : pick.picker.ChercherImageCartouche();
}

std::optional<MoveTarget> imageMove(const Pick& pick, Hit<TLogoQH> hit, bool inTitleBlock)
{
    using enum Cursor;
    if (!hit)
        return {};
    const QString operation = tr("Déplacer une image");
    // A hit on the inside moves the whole image; a corner or a side resizes it, with the same drag
    // and a different cursor and help.
    if (hit.part == TPositionSD::pDZone) {
        return MoveTarget{inTitleBlock ? CAR_LOGO : IMAGE,
                          {tr("Déplacer (MAJ:Accrochage=0.5mm)    CTRL=Dép. H   ALT=Dép. V")},
                          [=] { return std::make_unique<AnchorDrag>(pick, operation, *hit); }};
    }
    // Copies the pick, but its event and picker are still references, and ImageResize reads the
    // event. The function must therefore run during the press that found the image.
    const auto resize = [=] { return std::make_unique<ImageResize>(pick, hit, operation); };
    if (isCorner(hit.part))
        return MoveTarget{
            inTitleBlock ? CAR_LOGO_ANGLE : IMAGE_ANGLE, {tr("Déplacer l'angle")}, resize};
    return MoveTarget{inTitleBlock ? CAR_LOGO_COTE : IMAGE_COTE, {tr("Déplacer le coté ")}, resize};
}

void ModifierImage(EditorHost& host, const TLogoQH& image, TDlgActionMode mode)
{
    TDlg132 dialog(host, image, mode);
    // A cancelled dialog returns before any edit is opened.
    if (!dialog.run())
        return;
    Edit edit(host, dialog.windowTitle());
    edit.change(image) = dialog.Lo();
    // Comes after the assignment, because moveToOtherList() appends the object as it then stands
    // and removes the old entry by address. The direction follows from the list that holds the
    // image now.
    if (dialog.crossesTitleBlock())
        moveToOtherList(edit.document().ListLo, edit.change(shownFolioOf(host)).LCartoucheLog,
                        image);
    edit.commitIfChanged();
}

} // namespace

std::optional<MoveTarget> moveImage(const Pick& pick)
{
    return imageMove(pick, pick.picker.ChercherImage(), false);
}

std::optional<MoveTarget> moveTitleBlockImage(const Pick& pick)
{
    return imageMove(pick, titleBlockImage(pick, &TVerrouFolio::Deplacer), true);
}

std::optional<Target> modifyImage(const Pick& pick)
{
    const auto hit = pick.picker.ChercherImage();
    if (!hit)
        return {};
    const auto act = [=] { ModifierImage(pick.host, *hit, TDlgActionMode::aModifier); };
    return Target{Cursor::IMAGE, {tr("Modifier l'image")}, act};
}

std::optional<Target> modifyTitleBlockImage(const Pick& pick)
{
    const auto hit = titleBlockImage(pick, &TVerrouFolio::Modifier);
    if (!hit)
        return {};
    const auto act = [=] { ModifierImage(pick.host, *hit, TDlgActionMode::aModifierCartouche); };
    return Target{Cursor::CAR_LOGO, {tr("Modifier l'image [ Cartouche ]")}, act};
}

std::optional<Target> deleteImage(const Pick& pick)
{
    const auto hit = pick.picker.ChercherImage();
    if (!hit)
        return {};
    const QString operation = tr("Supprimer l'image");
    const auto act = [=] {
        deleteFromList(pick.host, operation, pick.host.document().ListLo, *hit);
    };
    return Target{Cursor::IMAGE, {operation}, act};
}

std::optional<Target> deleteTitleBlockImage(const Pick& pick)
{
    const auto hit = titleBlockImage(pick, &TVerrouFolio::Supprimer);
    if (!hit)
        return {};
    // The shown folio is looked up when the action runs, to reach the title block list that holds
    // the image.
    const auto act = [=] {
        deleteFromList(pick.host, tr("Supprimer l'image (cartouche)"),
                       shownFolioOf(pick.host).LCartoucheLog, *hit);
    };
    return Target{Cursor::CAR_LOGO, {tr("Supprimer l'image [ Cartouche ]")}, act};
}

} // namespace quimbel
