/*
 * Places a rectangle or a hexagon in the symbol as separate outlines, one for each side. The page
 * last opened among the two shape pages decides the shape, and the third page sets the look of the
 * line. corners() turns the controls into points and sides() joins these into outlines, which the
 * preview paints and apply() appends, so both show the same result.
 */
#include "symbol_editor/dialogs/objects/shape_dialog.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/model/symbol/symbol.h"
#include "core/render/canvas/shapes.h"
#include "core/render/drawing/outline_painter.h"
#include "symbol_editor/dialogs/objects/simple_shapes.h"
#include "symbol_editor/dialogs/objects/style_choices.h"
#include "symbol_editor/options/options.h"

#include <QPainter>

namespace quimbel::plenor {

namespace {

const NumberOptions sideEntry{.min = 0.1, .max = 1000, .step = 1, .decimals = 2, .unit = "mm"};
// A regular hexagon looks the same again after a turn of 60 degrees, so this range covers all its
// positions.
const NumberOptions turnEntry{.min = 0, .max = 60, .step = 5, .unit = "degrés"};
const NumberOptions shapeLineEntry{
    .min = 0.1, .max = 10, .value = 0.2, .step = 0.1, .decimals = 2, .unit = "mm"};
constexpr double initialWidth = 60;
constexpr double initialHeight = 40;
constexpr double initialDiameter = 40;
// In model units of a hundredth of a millimetre: the cross reaches 1.5 mm from the origin along
// each axis.
constexpr double originMark = 150;

} // namespace

TDlg26::TDlg26(SymbolHost& host, TPoint origin)
    : BasicDialog(host, "Dlg26", tr("Placer une forme simple")), origin_(origin)
{
    setHelpTopic("Dlg26_PlacerFormeSimple");
    addRectanglePage();
    addHexagonPage();
    addLinePage();
    addPreview();
    // The line page is in neither branch, so going there keeps the shape chosen before and the
    // preview goes on showing it. The connection is made before the state is restored and the
    // first page selected, so a page change in those steps also updates shape_.
    connect(pages(), &TJppPageControl::currentChanged, this, [this] {
        if (pages()->currentPage() == rectanglePage_)
            shape_ = Shape::rectangle;
        else if (pages()->currentPage() == hexagonPage_)
            shape_ = Shape::hexagon;
        preview_->refresh();
    });
    rememberState();
    pages()->setCurrentPage(rectanglePage_);
    onAnyChange(this, [this] { preview_->refresh(); });
}

void TDlg26::addRectanglePage()
{
    const Form page = addPage(tr("Rectangle"), "shape-rectangle");
    rectanglePage_ = page.widget();
    const Form size = page.group(tr("Dimensions"));
    width_ = size.number("SNX", tr("Largeur"), sideEntry).set(initialWidth);
    height_ = size.number("SNY", tr("Hauteur"), sideEntry).set(initialHeight);
    const Form origin = page.group(tr("Origine"));
    // Only this button is kept: corners() takes its being unchecked to mean that the origin is the
    // top left corner.
    centred_ = origin.radio("RBRect1", tr("Origine X = Centre"));
    origin.radio("RBRect2", tr("Origine X = Angle haut gauche"));
}

void TDlg26::addHexagonPage()
{
    const Form page = addPage(tr("Hexagone"), "draw-polygon");
    hexagonPage_ = page.widget();
    const Form size = page.group(tr("Dimensions"));
    diameter_ =
        size.number("SND", tr("Diamètre du cercle circonscrit"), sideEntry).set(initialDiameter);
    rotation_ = size.number("SNR", tr("Angle"), turnEntry);
    page.group(tr("Origine")).radio("RBHexa1", tr("Origine X = Centre"));
}

void TDlg26::addLinePage()
{
    const Form page = addPage(tr("Trait"), "draw-line");
    const Form line = page.group(tr("Trait"));
    lineWidth_ = line.number("SN1", tr("Epaisseur"), shapeLineEntry);
    colour_ =
        line.color("ColorPanelT", tr("Couleur")).set(OptionSymbole.Couleur[ColorRole::outline]);
    style_ = line.combo("CBT", tr("Style"), lineStyleChoices(false));
}

void TDlg26::addPreview()
{
    const auto box = [this](const PaintOptions&) {
        // QSizeF() is -1 by -1, not zero, so this rectangle is not null and the union below keeps
        // the origin in view even when the shape lies to one side of it.
        QRectF extent(toPointF(origin_), QSizeF());
        // Corners get a size of 1 by 1 because QRectF leaves a null rectangle out of a union, and
        // a bare point would be lost.
        for (const TPoint corner : corners())
            extent |= QRectF(toPointF(corner), QSizeF(1, 1));
        return extent;
    };
    const auto draw = [this](const PaintContext& context) { paintPreview(context); };
    preview_ =
        form().add(new ObjectPreview(host(), {box, draw, previewGridOf(host())}, {.value = 0.9}));
}

/// The sides, then the origin that they go around.
void TDlg26::paintPreview(const PaintContext& context) const
{
    for (const TContour& side : sides())
        paint(context, side);
    const TColor mark = OptionSymbole.Couleur[ColorRole::origin];
    const Stroke stroke = pixelStroke(context, mark, 2);
    const QPointF centre = toPointF(origin_);
    drawLine(context, centre - QPointF(originMark, originMark),
             centre + QPointF(originMark, originMark), stroke);
    drawLine(context, centre - QPointF(originMark, -originMark),
             centre + QPointF(originMark, -originMark), stroke);
    drawEllipse(context, squareAround(centre, originMark / 2), stroke, {});
    QPainter& painter = context.painter();
    QFont font = painter.font();
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(OptionSymbole.Couleur[ColorRole::grid].toQColor());
    // The text goes straight to the painter, so its place must first be mapped from model to view
    // coordinates. It starts at the end of the cross where X is larger and Y smaller.
    painter.drawText(context.view().map(centre + QPointF(originMark, -originMark)), tr("Rep."));
}

std::vector<TPoint> TDlg26::corners() const
{
    // The units differ: the hexagon takes its diameter in millimetres and converts it itself,
    // while the rectangle takes hundredths.
    if (shape_ == Shape::hexagon)
        return hexagonCorners(origin_, diameter_->ValeurR(), rotation_->ValeurI());
    return rectangleCorners(origin_, width_->hundredths(), height_->hundredths(),
                            centred_->isChecked());
}

std::vector<TContour> TDlg26::sides() const
{
    const std::vector<TPoint> points = corners();
    std::vector<TContour> sides;
    for (std::size_t corner = 0; corner < points.size(); ++corner) {
        // The remainder closes the shape: with four corners, the side from corner 3 ends at (3 +
        // 1) % 4 = 0.
        TContour side(points[corner], points[(corner + 1) % points.size()],
                      OptionSymbole.Couleur[ColorRole::outline]);
        side.Width = lineWidth_->hundredths();
        side.Color = colour_.value<TColor>();
        // With nothing selected the index is -1, which is raised to 0, the first style.
        side.Style = TStyloStyle(std::max(0, style_->currentIndex()));
        sides.push_back(side);
    }
    return sides;
}

// The line width counts for both shapes and is checked first. After that only the numbers of the
// chosen shape are checked, so a bad value on the other page does not block OK.
bool TDlg26::validate()
{
    if (!lineWidth_->ValeurValide())
        return refuse(tr("L'épaisseur ne peut être nulle."), lineWidth_);
    if (shape_ == Shape::hexagon)
        return diameter_->ValeurValide(true) && rotation_->ValeurValide(true);
    return width_->ValeurValide(true) && height_->ValeurValide(true);
}

void TDlg26::apply(DocumentEdit& edit)
{
    std::vector<TContour>& outlines = edit.document().symbol().LCo;
    // Appending leaves the existing outlines at their indexes.
    for (const TContour& side : sides())
        outlines.push_back(side);
}

} // namespace quimbel::plenor
