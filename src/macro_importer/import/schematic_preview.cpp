/*
 * Shows the active folio of a schematic in a zoomable canvas, under a title and with two message
 * panels floating above it. The canvas calls back for the picture, the overlay and the input. The
 * picture is built from the schematic, the table and the display flags, while pointer events and
 * the overlay go to the current tool, if there is one. Setters store their flag and call refresh,
 * which repaints and emits the dimension text. Zoom changes from the wheel, the tools and
 * wholeFolio all pass through changeZoom, which keeps the limits.
 */
#include "macro_importer/import/schematic_preview.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/paint_context.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quimbel::bravik {
namespace {

// In hundredths of a millimetre, like the page's size: a step of 4 mm.
constexpr double gridStep = 400;
// In pixels on the screen: from this step on, a grid point is drawn as four dots.
constexpr double crossedGrid = 30;
constexpr int pageBorder = 2;
/// Beyond the page: room for the dimension marks.
constexpr int around = 1600;
// Less than `around`, so that the marks fall within the extent.
constexpr int markOffset = 800;
constexpr int markHeight = 600;
constexpr int markWidth = 3;
constexpr int panelMargin = 40;
const QColor deskColor(192, 192, 192);
const QColor gridColor(128, 128, 128);
const QString orangeStyle = "background: rgb(255, 170, 0); padding: 6px;";
const QString warningStyle =
    "background: rgb(220, 0, 0); color: yellow; font-weight: bold; padding: 6px;";

// The text comes from `millimetres` and is not measured between the two points, so the caller must
// keep them in agreement.
TDessinDaT dimensionMark(TPoint from, TPoint to, int angle, double millimetres)
{
    TDessinDaT mark;
    mark.Tipe = TDessinAvecTexte::dat_flD;
    mark.A1 = from;
    mark.A2 = to;
    mark.Style.ColorT = clRed;
    mark.Style.Width = markWidth;
    mark.Police = {QStringLiteral("Arial"), markHeight, angle, clRed, fsBold};
    mark.Text = ReelEnTexte(2, millimetres) + " " + tr("mm");
    mark.PositionnerTexteInitial(false);
    return mark;
}

} // namespace

void paintTableToExtract(const PaintContext& context, const TTableauExtrait& table)
{
    paint(context, table.Cadre);
    for (const TDessinDsT& line : table.LigneH)
        paint(context, line);
    for (const TDessinDsT& line : table.LigneV)
        paint(context, line);
}

SchematicPreview::SchematicPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName("PanKVS");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    title_ = new QLabel(tr("Aperçu KVS"));
    title_->setObjectName("PanFichierKVS");
    title_->setAlignment(Qt::AlignCenter);
    title_->setAutoFillBackground(true);
    title_->setBackgroundRole(QPalette::Highlight);
    title_->setForegroundRole(QPalette::HighlightedText);
    // A QLabel has no click signal, so eventFilter catches the presses on the title.
    title_->installEventFilter(this);
    layout->addWidget(title_);
    view_ = new CanvasView(*this);
    view_->setObjectName("SB");
    view_->setGridStep(gridStep);
    layout->addWidget(view_, 1);

    // Both panels are children outside the layout: they float over the canvas and take no room
    // from it, and placePanels has to position them.
    info_ = new QLabel(this);
    info_->setObjectName("PanInfoKVS");
    info_->setStyleSheet(orangeStyle);
    info_->setAlignment(Qt::AlignCenter);
    info_->setWordWrap(true);
    info_->hide();
    warning_ = new QLabel(tr("Attention : Folio trop petit"), this);
    warning_->setObjectName("PanAlerteKVS");
    warning_->setStyleSheet(warningStyle);
    warning_->hide();
}

SchematicPreview::~SchematicPreview() = default;

// Both limits are themselves allowed. A refused zoom leaves the view as it was, so callers scroll
// or centre only after true.
bool SchematicPreview::changeZoom(double zoom)
{
    if (zoom < minimumZoom || zoom > maximumZoom) {
        title_->setText(tr("Zoom: Limite atteinte"));
        title_->setStyleSheet(orangeStyle);
        return false;
    }
    // Only the style is reset here; the signal hands the dimension text to its listeners.
    title_->setStyleSheet({});
    view_->setZoom(zoom);
    emit dimensionsChanged(dimensionText());
    return true;
}

// Takes the smaller of the two zooms so that both sides fit, with 6 mm to spare. For a page of
// 21000 x 29700 in a window of 1080 x 606, across is 108000 / 108000 = 1 and down is 60600 /
// 151500 = 0.4, so the zoom is 0.4. If changeZoom refuses it, the scroll stays too.
void SchematicPreview::wholeFolio()
{
    const TFolio* folio = schematic_.FolioActif();
    if (!folio)
        return;
    constexpr int margin = 600;
    const QSize window = view_->viewport()->size();
    const double across = window.width() * 100.0 / ((folio->DimPage.X + margin) * 5.0);
    const double down = window.height() * 100.0 / ((folio->DimPage.Y + margin) * 5.0);
    if (changeZoom(std::min(across, down)))
        view_->scrollTo({0, 0});
}

void SchematicPreview::setGridLines(bool lines)
{
    gridLines_ = lines;
    refresh();
}

void SchematicPreview::setTableHidden(bool hidden)
{
    tableHidden_ = hidden;
    refresh();
}

void SchematicPreview::setPrintableArea(bool shows, const TPage& margins)
{
    showsMargins_ = shows;
    margins_ = margins;
    refresh();
}

void SchematicPreview::liftTable(bool lifted)
{
    tableLifted_ = lifted;
    refresh();
}

// The old tool is cancelled first, so that an unfinished drag is undone: TableModifyTool puts the
// table back and ends its lift. The assignment then destroys it, so a tool that leads here from
// its own handler must not touch its members afterwards. A null tool is accepted and leaves the
// preview without one.
void SchematicPreview::setTool(std::unique_ptr<Tool> tool)
{
    if (tool_)
        tool_->cancel();
    tool_ = std::move(tool);
    refreshOverlay();
}

// The signal goes out even when only a display flag changed, so listeners must accept the same
// text again.
void SchematicPreview::refresh()
{
    view_->Rafraichir();
    view_->viewport()->update();
    emit dimensionsChanged(dimensionText());
}

void SchematicPreview::refreshOverlay()
{
    view_->viewport()->update();
}

void SchematicPreview::setCursorOf(Cursor cursor)
{
    view_->viewport()->setCursor(cursorFor(cursor));
}

void SchematicPreview::showInfo(const QStringList& lines)
{
    info_->setText(lines.join('\n'));
    info_->show();
    info_->raise();
    // Comes after the text is set, since the panel's size is worked out from it.
    placePanels();
}

void SchematicPreview::hideInfo()
{
    info_->hide();
}

void SchematicPreview::showWarning(const QString& text)
{
    warning_->setText(text);
    warning_->show();
    warning_->raise();
    placePanels();
}

void SchematicPreview::hideWarning()
{
    warning_->hide();
}

void SchematicPreview::placePanels()
{
    const int top = title_->height() + panelMargin;
    constexpr int inset = 8;
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs low <= high. In a
    // widget 300 wide, a hint of 500 becomes 292, and the text is then wrapped within 292 - 16 =
    // 276. The width must be fixed before the text is measured, because the height depends on the
    // wrapping.
    info_->setFixedWidth(std::clamp(info_->sizeHint().width(), 1, std::max(width() - inset, 1)));
    // Covers the style's 6 px on each side, with 4 px left over.
    constexpr int padding = 16;
    const QRect text =
        info_->fontMetrics().boundingRect(QRect(0, 0, info_->width() - padding, QWIDGETSIZE_MAX),
                                          Qt::TextWordWrap | Qt::AlignCenter, info_->text());
    info_->setFixedHeight(text.height() + padding);
    info_->move((width() - info_->width()) / 2, top);
    warning_->setGeometry(panelMargin, top, std::max(width() - 2 * panelMargin, 1),
                          warning_->sizeHint().height());
}

// The panels are outside the layout, so nothing else would move them when the size changes.
void SchematicPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePanels();
}

QString SchematicPreview::dimensionText() const
{
    const TFolio* folio = schematic_.FolioActif();
    if (!folio)
        return tr("Erreur: Calcul des dimensions impossible");
    // Lengths are in hundredths of a millimetre: 29700 stands for 297 mm.
    const auto text = [](int length) { return ReelEnTexte(2, length / 100.0) + " " + tr("mm"); };
    return tr("Dimensions du folio schéma KVS: ") + text(folio->DimPage.X) + " x " +
           text(folio->DimPage.Y) + "   ";
}

// Without a folio, an upright A4 page is assumed, so the canvas still has a size to scroll over.
TPoint SchematicPreview::extent() const
{
    const TFolio* folio = schematic_.FolioActif();
    const TPoint page = folio ? folio->DimPage : TPoint{21000, 29700};
    return {pageOrigin.X + page.X + around, pageOrigin.Y + page.Y + around};
}

// The order is the stacking: the white page has to come before the grid, and the grid before the
// folio, or it would hide them. Without a folio only the desk is painted.
void SchematicPreview::paintContents(QPainter& painter)
{
    const Viewport& view = view_->view();
    painter.fillRect(QRectF(QPointF(), view.size), deskColor);
    const TFolio* folio = schematic_.FolioActif();
    if (!folio)
        return;
    PaintOptions options;
    const PaintContext context(painter, view.transform(), options);
    const QRectF page = context.view().map(pageRect(*folio));
    painter.setPen(QPen(Qt::black, pageBorder));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    paintGridOf(painter, *folio);
    paintFolio(context, schematic_, schematic_.activeFolio());
    paintDimensions(context, *folio);
    paintTable(context);
    if (showsMargins_) {
        // The margins are taken inwards from the page's edges: mG from the left, mH from the top,
        // mD from the right and mB from the bottom.
        const QRectF printable(QPointF(pageOrigin.X + margins_.mG, pageOrigin.Y + margins_.mH),
                               QPointF(pageOrigin.X + folio->DimPage.X - margins_.mD,
                                       pageOrigin.Y + folio->DimPage.Y - margins_.mB));
        painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
        // The white brush set for the page could otherwise fill this rectangle over the folio.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(context.view().map(printable));
    }
}

void SchematicPreview::paintGridOf(QPainter& painter, const TFolio& folio) const
{
    const Viewport& view = view_->view();
    // At least 2 pixels, which bounds the number of turns of the loops below when zoomed far out.
    // The grid is then coarser than 4 mm.
    const double step = std::max(2.0, gridStep * view.scale());
    const QRectF page = view.transform().map(pageRect(folio));
    // Only the visible part of the page is gridded, so a high zoom costs no more.
    const QRectF area = page & QRectF(QPointF(), view.size);
    if (area.isEmpty())
        return;
    // The first grid position inside the area, still counted from the page's edge so that the grid
    // does not slide while scrolling. With the page at -130, the area at 0 and a step of 50,
    // ceil(2.6) = 3 gives -130 + 150 = 20.
    const double firstX = page.left() + std::ceil((area.left() - page.left()) / step) * step;
    const double firstY = page.top() + std::ceil((area.top() - page.top()) / step) * step;
    if (gridLines_) {
        painter.setPen(QPen(deskColor, 1));
        for (double x = firstX; x <= area.right(); x += step)
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (double y = firstY; y <= area.bottom(); y += step)
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        return;
    }
    painter.setPen(QPen(gridColor, 1));
    for (double x = firstX; x <= area.right(); x += step) {
        for (double y = firstY; y <= area.bottom(); y += step) {
            const QPoint at{int(x), int(y)};
            // The four dots surround the grid position and leave its centre empty.
            if (step >= crossedGrid) {
                painter.drawPoint(at + QPoint(-1, 0));
                painter.drawPoint(at + QPoint(1, 0));
                painter.drawPoint(at + QPoint(0, -1));
                painter.drawPoint(at + QPoint(0, 1));
            } else {
                painter.drawPoint(at);
            }
        }
    }
}

// The width is marked below the page and the height to its right, with the text turned by 90
// degrees.
void SchematicPreview::paintDimensions(const PaintContext& context, const TFolio& folio) const
{
    const int width = folio.DimPage.X;
    const int height = folio.DimPage.Y;
    paint(context, dimensionMark({pageOrigin.X, height + markOffset},
                                 {width + pageOrigin.X, height + markOffset}, 0, width / 100.0));
    paint(context, dimensionMark({width + markOffset, pageOrigin.Y},
                                 {width + markOffset, height + pageOrigin.Y}, 90, height / 100.0));
}

void SchematicPreview::paintTable(const PaintContext& context) const
{
    // A lifted table is drawn by TableModifyTool::paintOverlay; painting it here as well would
    // show it twice.
    if (table_.Defini && !tableHidden_ && !tableLifted_)
        paintTableToExtract(context, table_);
}

void SchematicPreview::paintOverlay(QPainter& painter)
{
    if (!tool_)
        return;
    PaintOptions options;
    options.ink = Ink::Ghost;
    tool_->paintOverlay(PaintContext(painter, view_->view().transform(), options));
}

void SchematicPreview::pointerPressed(const PointerEvent& event)
{
    if (tool_)
        tool_->press(event);
}

void SchematicPreview::pointerMoved(const PointerEvent& event)
{
    if (tool_)
        tool_->move(event);
}

void SchematicPreview::pointerReleased(const PointerEvent& event)
{
    if (tool_)
        tool_->release(event);
}

// Only the sign of `notches` counts: 3 multiplies the zoom by 1.025 once, just as 1 does. The
// point is read before the zoom changes and then brought to the centre of the view.
void SchematicPreview::wheelTurned(const PointerEvent& event, double notches)
{
    const TPoint at = event.snappedTo(halfMillimetre);
    const double zoom = view_->view().Zoom;
    if (changeZoom(notches > 0 ? zoom * wheelStep : zoom / wheelStep))
        view_->centreOn(at);
}

// The tool sees the key first. An Escape it did not take there goes to escape(), and counts as
// handled whatever that returns.
bool SchematicPreview::keyPressed(const QKeyEvent& key, const PointerEvent& pointer)
{
    if (tool_ && tool_->key(key, pointer))
        return true;
    if (key.key() == Qt::Key_Escape && tool_) {
        tool_->escape();
        refreshOverlay();
        return true;
    }
    return false;
}

bool SchematicPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Without a titleClicked handler the press takes the normal path; with one it is consumed
    // here.
    if (watched == title_ && event->type() == QEvent::MouseButtonPress && titleClicked) {
        titleClicked(static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quimbel::bravik
