/*
 * Draws a level or upright dimension in two clicks, the button of the first one fixing the
 * direction until the end. `stretch` rebuilds the whole dimension from the two points, and
 * `finish` completes its text and adds it to the cabinet in one edit.
 */
#include "cabinet_editor/tools/dimension/dimension_tool.h"

#include "cabinet_editor/window/cabinet_modes.h"
#include "core/foundation/style/fonts.h"

namespace quimbel::mokran {

DimensionTool::DimensionTool(CabinetHost& host) : TwoClickTool(host, CabinetMode::mNewDat_Cot) {}

MouseHelp DimensionTool::help() const
{
    return {
        .left = tr("Cotation horizontale"), .right = tr("Cotation verticale"), .escape = tr("Fin")};
}

void DimensionTool::press(const PointerEvent& event)
{
    const bool starting = !isBusy() && (event.isLeft() || event.isRight());
    // A press during the gesture goes on unchanged, so the second click cannot alter the
    // direction.
    if (!starting)
        return TwoClickTool::press(event);
    upright_ = event.isRight();
    // Either button begins; the shared gesture knows only the left one for that.
    PointerEvent begun = event;
    begun.button = Qt::LeftButton;
    begun.buttons = Qt::LeftButton;
    TwoClickTool::press(begun);
}

void DimensionTool::stretch(TPoint first, TPoint second)
{
    // The second point gives the length on one axis and the attachment offset on the other. From
    // (100, 100) to (500, 160), a level dimension ends at (500, 100) with an offset of 60, an
    // upright one at (100, 160) with an offset of 400.
    const TPoint end = upright_ ? TPoint{first.X, second.Y} : TPoint{second.X, first.Y};
    Dat = TDessinDaT(host().activeFolio(), TDessinAvecTexte::dat_flCc, first, end,
                     host().currentLineStyle());
    Dat.Text.clear();
    Dat.Police = PoliceParDefaut();
    // The model's Y runs downwards: above the line is negative, right of it positive.
    if (upright_)
        Dat.DAttache = second.X - first.X;
    else
        Dat.DAttache = second.Y - first.Y;
}

bool DimensionTool::finish()
{
    // A pointer moved only across the measured direction gives no length, and nothing is added.
    if (Dat.A1 == Dat.A2)
        return false;
    const TArmoire& cabinet = host().document();
    Dat.Ordonner();
    Dat.PositionnerTexteInitial(true);
    Dat.SynchroniserCotation(cabinet.EchelleFolio(Dat.Folio), cabinet.dimensionStyle());
    CabinetEdit edit(host(), tr("Nouvelle cotation"));
    edit.document().ListDat.push_back(Dat);
    edit.commit();
    return false;
}

} // namespace quimbel::mokran
