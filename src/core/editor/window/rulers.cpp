/*
 * Computes what the two rulers draw and keeps it current. A change of view or unit leads to
 * refresh(), which describes each direction as a RulerAxis and builds a scale from it, either in
 * lengths or in the folio's frame marks. Pointer moves only shift and colour the cursors. While
 * the rulers are hidden both paths return at once, so showing them has to refresh.
 */
#include "core/editor/window/rulers.h"

#include "core/editor/window/editor_window.h"
#include "core/editor/window/pointer_position.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/text/translate.h"
#include "core/model/folio/folio.h"
#include "core/model/folio/frame_ruler.h"
#include "core/widgets/ruler/ruler.h"

#include <QGridLayout>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace quimbel {

namespace {

/// One direction of the view. Pixels count from the ruler's own start.
struct RulerAxis {
    // Selects X or Y, so that the same code serves both rulers.
    int TPoint::*coordinate;
    double scale;
    double offset; ///< The pixel of the model's 0.
    double length;

    double pixelOf(double model) const { return model * scale + offset; }
    double modelAt(double pixel) const { return (pixel - offset) / scale; }
};

// Graduations fall on multiples of a step that is a whole number of grid steps, at least 2 pixels
// apart. With a grid of 50 and 0.03 pixel per unit, the step is 100, or 3 pixels; a label needs 34
// pixels, so 12 graduations, rounded up to 16.
RulerScale lengthScale(const RulerAxis& axis, const Viewport& view, TPoint origin, TUnite unit,
                       double lengthFactor)
{
    constexpr double roomForALabel = 34;
    constexpr double closestGraduations = 2;
    const double baseLength = unit == TUnite::uCm ? 1000 : unit == TUnite::uInch ? 2540 : 100;
    // The lower bound of 1 keeps the labels' division away from zero when the factor is tiny.
    const double unitLength = std::max(1.0, std::round(baseLength * lengthFactor));
    const double step =
        view.PasGrille * std::ceil(closestGraduations / view.PasGrille / axis.scale);
    // Rounded down, so the first graduation lies at or before the ruler's start.
    const double first = std::floor(axis.modelAt(0) / step);

    RulerScale scale{.Decalage = axis.pixelOf(first * step),
                     .Ecart = step * axis.scale,
                     .NbDivSec = std::max(1, roundToInt(view.PasGrille / view.Accro()))};
    const auto labelEvery = std::bit_ceil(unsigned(std::ceil(roomForALabel / scale.Ecart)));
    // Labels are counted from the graduation nearest the origin, not from the first one drawn, so
    // they stay on the same graduations while the view scrolls.
    const double originLine = std::round(origin.*axis.coordinate / step);
    // Testing the previous graduation adds one at or past the ruler's end, so the last interval is
    // complete.
    for (double line = first; axis.pixelOf((line - 1) * step) < axis.length; ++line) {
        const double distance = line * step - origin.*axis.coordinate;
        const bool labelled = std::fmod(line - originLine, labelEvery) == 0;
        scale.Texte.push_back(labelled ? ReelEnTexte(2, distance / unitLength) : QString());
    }
    return scale;
}

// One interval for each frame mark, with its label. Without a mark size or a frame extent, the
// scale has no texts.
RulerScale frameMarkScale(const RulerAxis& axis, const TFolio& folio, const TCadreRepere& marks)
{
    const double start = folio.PosOrigineCadreHG().*axis.coordinate;
    const double end = folio.PosOrigineCadreBD().*axis.coordinate;
    RulerScale scale{.NbDivSec = 0, .ModeGrad = TModeGrad::mGCen};
    if (marks.DimA <= 0 || end <= start)
        return scale;

    // Decreasing marks are counted from the far edge, so the part mark is at the near one.
    constexpr int mostMarks = 1000;
    // The limit applies before the conversion to int, which a huge quotient would overflow.
    const int count = int(std::min<double>(std::ceil((end - start) / marks.DimA), mostMarks));
    // For a frame from 0 to 1050 with marks of 100, count is 11. Decreasing marks start at -50,
    // increasing ones at 0 and end at 1100.
    const double first = marks.step() < 0 ? end - double(count) * marks.DimA : start;
    scale.Decalage = axis.pixelOf(first);
    scale.Ecart = marks.DimA * axis.scale;
    for (int mark = 0; mark < count; ++mark) {
        // The middle of a part mark can reach the frame's edge or pass it: in a frame from 0 to
        // 1050 it is 1050 for the last increasing mark of 100. The clamp asks for the label at
        // 1049, inside the frame.
        const double middle = std::clamp(first + (mark + 0.5) * marks.DimA, start + 1, end - 1);
        scale.Texte.push_back(marks.labelAt(roundToInt(middle)));
    }
    // The marks have one more bound than their count; the last bound has no label.
    scale.Texte.push_back({});
    return scale;
}

QString unitName(TUnite unit)
{
    switch (unit) {
    case TUnite::uCm:
        return tr("cm");
    case TUnite::uInch:
        return tr("in");
    case TUnite::uRe:
        return tr("rep.");
    default:
        return tr("mm");
    }
}

} // namespace

// The window is the parent and so deletes this object. The rulers start hidden, and the horizontal
// one spans both columns, covering the corner above the vertical one.
Rulers::Rulers(EditorWindow& window, QGridLayout& grid)
    : QObject(&window), window_(window), horizontal_(new TRegleHori), vertical_(new TRegleVerti)
{
    horizontal_->setObjectName("RH");
    vertical_->setObjectName("RV");
    grid.addWidget(horizontal_, 0, 0, 1, 2);
    grid.addWidget(vertical_, 1, 0);
    for (QWidget* ruler : std::array<QWidget*, 2>{horizontal_, vertical_}) {
        ruler->hide();
        ruler->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ruler, &QWidget::customContextMenuRequested, this, &Rulers::showMenu);
    }
    connect(&window.view(), &CanvasView::viewChanged, this, &Rulers::refresh);
    connect(&window, &EditorWindow::unitChanged, this, &Rulers::refresh);
    connect(&window, &EditorWindow::pointerAt, this, &Rulers::showPointer);
}

bool Rulers::isVisible() const
{
    // isHidden() tells what was asked for, so the answer holds even before the window itself is on
    // screen.
    return !horizontal_->isHidden();
}

void Rulers::setVisible(bool visible)
{
    horizontal_->setVisible(visible);
    vertical_->setVisible(visible);
    refresh();
}

void Rulers::refresh()
{
    if (!isVisible())
        return;
    const Viewport& view = window_.viewport();
    const TFolio* folio = window_.markedFolio();
    const TPoint origin = window_.referenceOrigin();

    const auto show = [&](TCustomRegle& ruler, const RulerAxis& axis, const TCadreRepere* marks) {
        // Marks are dereferenced only when there is a folio, the same condition that makes them
        // non-null below.
        RulerScale scale =
            window_.Unite() == TUnite::uRe && folio
                ? frameMarkScale(axis, *folio, *marks)
                : lengthScale(axis, view, origin, window_.Unite(), window_.rulerLengthFactor());
        // At a strong zoom the origin can lie far off screen; the clamp keeps the pixel within
        // what an int holds.
        scale.PositionZ = int(std::clamp(axis.pixelOf(origin.*axis.coordinate), -1e6, 1e6));
        ruler.setScale(scale);
    };
    constexpr double corner = TCustomRegle::thickness;
    // The horizontal ruler begins a ruler's thickness to the left of the view, hence the corner
    // added to its offset and length. The vertical one begins level with the view and needs none.
    show(*horizontal_,
         {&TPoint::X, view.scale(), corner - view.scroll.x(), corner + view.size.width()},
         folio ? &folio->CH : nullptr);
    show(*vertical_,
         {&TPoint::Y, view.scale(), double(-view.scroll.y()), double(view.size.height())},
         folio ? &folio->CG : nullptr);
    horizontal_->setTexteZoneLibre(unitName(window_.Unite()));
}

void Rulers::showPointer(TPoint point)
{
    if (!isVisible())
        return;
    const QColor inside(0x2E, 0x9E, 0x44);
    const QColor outside(0xC6, 0x28, 0x28);
    const QPoint pixel = window_.viewport().ModeleVersEcran(point).toPoint();
    const PointerPosition position = window_.describePointer(point);
    horizontal_->setPosition(TCustomRegle::thickness + pixel.x());
    horizontal_->setColorCurseur(position.x.outside ? outside : inside);
    vertical_->setPosition(pixel.y());
    vertical_->setColorCurseur(position.y.outside ? outside : inside);
}

void Rulers::showMenu()
{
    QMenu menu(&window_);
    const auto addCheck = [&menu](const QString& text, bool checked, auto chosen) {
        QAction* item = menu.addAction(text, chosen);
        item->setCheckable(true);
        item->setChecked(checked);
    };
    for (const auto& [text, unit] : {std::pair{tr("Mm"), TUnite::uMm},
                                     {tr("Cm"), TUnite::uCm},
                                     {tr("Inch"), TUnite::uInch},
                                     {programProfile().wordings.frameMarksUnit, TUnite::uRe}}) {
        // Only a folio has frame marks to count by.
        if (unit != TUnite::uRe || window_.markedFolio())
            addCheck(text, window_.Unite() == unit, [this, unit] { window_.ChangerUnite(unit); });
    }
    window_.addRulerMenuItems(menu);

    menu.addSeparator();
    addCheck(tr("Gras"), horizontal_->font().bold(), [this] {
        QFont font = horizontal_->font();
        font.setBold(!font.bold());
        // Both rulers take the horizontal one's font, so they cannot differ in weight.
        horizontal_->setFont(font);
        vertical_->setFont(font);
    });
    menu.addAction(isVisible() ? tr("Cacher") : tr("Afficher"), [this] { AfficherCacherRegle(); });
    menu.exec(QCursor::pos());
}

} // namespace quimbel
