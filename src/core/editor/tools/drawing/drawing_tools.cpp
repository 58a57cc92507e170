/*
 * Draws new rectangles, lines, circles, captioned drawings and curves between two clicks.
 * `TwoClickTool` calls `stretch` to rebuild the figure as the pointer moves, and `finish` at the
 * second click to add it to the document within one edit. The member figure is therefore a
 * preview, reused from one drawing to the next. Only curves return true from `finish`, which
 * chains the next one to the last point.
 */
#include "core/editor/tools/drawing/drawing_tools.h"

#include "core/editor/dialogs/drawing/caption_dialog.h"
#include "core/foundation/style/fonts.h"
#include "core/render/paint_object.h"

namespace quimbel {

namespace {

// By kind of drawing.
constexpr std::array plainModes{TMode::mNewDst_rect, TMode::mNewDst_reca, TMode::mNewDst_lign,
                                TMode::mNewDst_cerc};
// Read with `at`, which throws out of range: a kind beyond these three must come with a `Naming`.
constexpr std::array captionedModes{TMode::mNewDat_fct, TMode::mNewDat_V, TMode::mNewDat_I};

QString creationName(TDessinSansTexte kind)
{
    return QStringList{tr("Nouveau rectangle"), tr("Nouveau rectangle arrondi"),
                       tr("Nouvelle ligne"), tr("Nouveau cercle")}
        .value(int(kind));
}

QString creationName(TDessinAvecTexte kind)
{
    return QStringList{tr("Nouveau bloc fonctionnel"), tr("Nouvelle tension, ou double flèche"),
                       tr("Nouveau courant")}
        .value(int(kind));
}

} // namespace

Span circleBox(TPoint first, TPoint pointer)
{
    constexpr int nearlyLevel = 22;
    constexpr int nearlyUpright = 69;
    const TPoint v = pointer - first;
    // Two equal points have no direction, so they count as level.
    const int degrees = v == TPoint() ? 0 : roundToInt(Span{first, pointer}.Angle());
    // Folds the angle around the upright, so that drawing leftwards at 170 degrees counts as 10.
    const int slope = std::min(degrees, 180 - degrees);
    // Both points lie on the horizontal diameter: from (0, 0) with v = (100, 10), the box runs
    // from (0, -50) to (100, 50).
    if (slope <= nearlyLevel)
        return {first - TPoint{0, v.X / 2}, first + TPoint{v.X, v.X / 2}};
    if (slope >= nearlyUpright)
        return {first - TPoint{v.Y / 2, 0}, first + TPoint{v.Y / 2, v.Y}};
    // The width gives the side of the square and v.Y only its direction: v = (60, -40) puts the
    // corner at (60, -60).
    return {first, first + TPoint{v.X, v.Y < 0 ? -std::abs(v.X) : std::abs(v.X)}};
}

DrawingTool::DrawingTool(EditorHost& host, TDessinSansTexte kind)
    : TwoClickTool(host, plainModes.at(int(kind)))
{
    // Must be set before the first `stretch`, which rebuilds the figure from its own kind.
    Dst.Tipe = kind;
}

void DrawingTool::stretch(TPoint first, TPoint second)
{
    const Span ends = Dst.IsCercle() ? circleBox(first, second) : Span{first, second};
    Dst = TDessinDsT(host().activeFolio(), Dst.Tipe, ends.A1, ends.A2, host().currentLineStyle());
    Dst.Ordonner();
}

bool DrawingTool::finish()
{
    if (Dst.DessinValide()) {
        Edit edit(host(), creationName(Dst.Tipe));
        edit.document().ListDst.push_back(Dst);
        edit.commit();
    }
    return false;
}

CaptionedDrawingTool::CaptionedDrawingTool(EditorHost& host, TDessinAvecTexte kind,
                                           Support isOnSupport, std::optional<Naming> naming)
    : TwoClickTool(host, naming ? naming->mode : captionedModes.at(int(kind))),
      isOnSupport_(std::move(isOnSupport)),
      operation_(naming ? naming->operation : creationName(kind))
{
    Dat.Tipe = kind;
}

void CaptionedDrawingTool::move(const PointerEvent& event)
{
    TwoClickTool::move(event);
    // The support only changes the cursor between two drawings; a click elsewhere is still
    // accepted.
    if (!isBusy() && isOnSupport_)
        host().setCursor(isOnSupport_(event) ? Cursor::OK : Cursor::Arrow);
}

void CaptionedDrawingTool::stretch(TPoint first, TPoint second)
{
    // The first click stretches from a point to itself. Leaving that case alone avoids a shift
    // without direction.
    if (Dat.Tipe == TDessinAvecTexte::dat_flI && first != second)
        second = DecalerDe200VersPoint(first, second);
    Dat = TDessinDaT(host().activeFolio(), Dat.Tipe, first, second, host().currentLineStyle());
    Dat.Text.clear();
    Dat.Police = PoliceParDefaut();
}

bool CaptionedDrawingTool::finish()
{
    if (Dat.IsPoint())
        return false;
    Dat.AffecterPoliceSelonDessin();
    // What is added is the dialog's result and not the preview, so refusing the dialog adds
    // nothing.
    TDlg106 dialog(host(), Dat, TDlgActionMode::aPlacer);
    if (dialog.run()) {
        Edit edit(host(), operation_);
        edit.document().ListDat.push_back(dialog.Dat());
        edit.commit();
    }
    return false;
}

void CurveTool::stretch(TPoint first, TPoint second)
{
    Dcb = TDessinCourbe(host().activeFolio(), first, second);
    Dcb.PlacerPointControle();
    Dcb.Color = host().currentLineStyle().ColorT;
}

bool CurveTool::finish()
{
    if (!Dcb.IsPoint()) {
        Edit edit(host(), tr("Nouvelle courbe de Bezier"));
        // The width is set on the curve just added; the preview receives only the colour.
        edit.document().ListDcb.push_back(Dcb).Width = host().currentLineStyle().Width;
        edit.commit();
    }
    return true;
}

} // namespace quimbel
