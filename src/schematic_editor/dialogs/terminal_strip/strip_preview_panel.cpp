/*
 * Draws a picture of the terminal strip that the gathered settings would produce. A change enters
 * through refreshSoon, which either waits on the timer or goes straight to refreshNow; refreshNow
 * stores one result in run_ and updates the labels from it. The paint callback reads the same run_
 * and computes no strip itself, so repainting after a resize or a grid change needs no rebuild.
 * Mouse presses on the box arrive through an event filter, which changes the grid or saves the
 * image.
 */
#include "schematic_editor/dialogs/terminal_strip/strip_preview_panel.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/text/translate.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/view_marks.h"
#include "core/render/paint_context.h"
#include "core/render/terminal_strip/strip_painter.h"
#include "core/render/wiring/wire_painter.h"
#include "core/widgets/dialog/view_snapshot.h"
#include "core/widgets/form/form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quimbel::zarvel {
namespace {

/// Typing that pauses this long rebuilds the preview.
constexpr int pauseMilliseconds = 300;
constexpr double fill = 0.95;
constexpr int gridStep = 400;
constexpr TColor background = TColor::rgb(0xC0, 0xC0, 0xC0);

} // namespace

StripPreviewPanel::StripPreviewPanel(const TSchema& document,
                                     std::function<StripGenerationSettings()> gather)
    : document_(document), gather_(std::move(gather))
{
    setObjectName("PanAp");
    const Form form(this);
    title_ = form.heading({}).named("LabApTitre");
    unavailable_ = form.banner({}, Tone::warning).named("PanApNV");
    warning_ = form.banner({}, Tone::warning).named("PanApAV");
    box_ =
        form.add(new TScrollBoxPaint([this](QPainter& painter) { paintSketch(painter); }), "SBP");
    box_->setMinimumSize(360, 260);
    box_->setToolTip(tr("Clic gauche: changer de grille\nClic droit: sauver l'image"));
    // Mouse presses land on the viewport, not on the scroll box around it, so the filter goes
    // there; eventFilter compares with the same object.
    box_->viewport()->installEventFilter(this);
    form.button(
        "cxButton1", tr("Rafraichir l'aperçu"), [this] { refreshNow(); }, "view-refresh");

    pause_ = new QTimer(this);
    // Each start() begins the count again: changes at 0, 100 and 200 ms give one rebuild at about
    // 500 ms.
    pause_->setSingleShot(true);
    pause_->setInterval(pauseMilliseconds);
    connect(pause_, &QTimer::timeout, this, [this] { refreshNow(); });
}

// The settings are gathered here only to choose the route. refreshNow gathers them again, so a
// delayed rebuild uses what the dialog holds when the timer fires.
void StripPreviewPanel::refreshSoon()
{
    // The manual strip costs what it holds; the automatic one reads the whole schematic.
    if (gather_().automatic)
        pause_->start();
    else
        refreshNow();
}

void StripPreviewPanel::refreshNow()
{
    // An immediate rebuild cancels a waiting one, which would otherwise repeat the work a moment
    // later.
    pause_->stop();
    run_ = previewStrip(document_, gather_());
    title_->setText(run_.title);
    unavailable_->setText(run_.unavailable.join('\n'));
    unavailable_->setVisible(!run_.available());
    warning_->setText(run_.warning.join('\n'));
    warning_->setVisible(!run_.warning.isEmpty());
    box_->setVisible(run_.available());
    box_->update();
}

// Strips and wires alone decide the fit; numbers and texts are painted with the resulting view but
// do not widen it.
TTaille StripPreviewPanel::sketchExtent() const
{
    TTaille extent = TTaille::none();
    for (const TBornier& strip : run_.sketch.ListB)
        extent = UnionTailles(extent, strip.CalculerTaille());
    for (const TFilBus& wire : run_.sketch.ListF)
        extent = UnionTailles(extent, TailleDeuxPoints(wire.A1, wire.A2));
    return extent;
}

void StripPreviewPanel::paintSketch(QPainter& painter) const
{
    // The fill comes before the early return, so an unavailable or empty strip leaves a plain
    // background. That return also keeps fitInPreview from being given the extent of a sketch
    // without strips.
    painter.fillRect(box_->area(), background.toQColor());
    if (!run_.available() || run_.sketch.ListB.empty())
        return;
    const ViewTransform view = fitInPreview(sketchExtent(), box_->area(), fill);
    // The grid is painted first so that the sketch lies on top of it.
    paintGrid(painter, view);
    const PaintContext context(painter, view);
    for (const TBornier& strip : run_.sketch.ListB)
        paint(context, strip);
    for (const TFilBus& wire : run_.sketch.ListF)
        paint(context, wire);
    for (const TNumero& number : run_.sketch.ListN)
        paint(context, number);
    for (const TTexte& text : run_.sketch.ListT)
        paint(context, text);
}

void StripPreviewPanel::paintGrid(QPainter& painter, const ViewTransform& view) const
{
    const PaintContext context(painter, view);
    const PreviewGrid form = grid_ == TModeGrille::mPoint    ? PreviewGrid::Points
                             : grid_ == TModeGrille::mLigneC ? PreviewGrid::Lines
                                                             : PreviewGrid::DottedLines;
    DessinerGrille(context, clGray, form, gridStep);
}

bool StripPreviewPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton)
            cycleGrid();
        else if (button == Qt::RightButton)
            EnregistrerVueEnPNG(*box_->viewport(), window()->windowTitle());
    }
    // The press is noted but not consumed: the base filter returns false, so the viewport still
    // receives the event.
    return QWidget::eventFilter(watched, event);
}

void StripPreviewPanel::cycleGrid()
{
    // The order is mPoint, mLigneC, mLigneP and back to mPoint. The grid is not part of run_, so a
    // repaint is enough.
    grid_ = grid_ == TModeGrille::mPoint    ? TModeGrille::mLigneC
            : grid_ == TModeGrille::mLigneC ? TModeGrille::mLigneP
                                            : TModeGrille::mPoint;
    box_->update();
}

} // namespace quimbel::zarvel
