/*
 * Paints one symbol fitted and centred on a surface, or a message when there is none. The setters
 * store what they are given and ask for a repaint; `transform` works out scale and position afresh
 * from the symbol's extent, the surface and the zoom. Painting goes from the grid up to the
 * symbol, the mark of its origin and the overlay, so later layers cover earlier ones.
 */
#include "core/editor/panels/symbol_preview.h"

#include "core/foundation/geometry/rectangle.h"

#include "core/render/folio/view_marks.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/widgets/application/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace quimbel {

ViewTransform fitInPreview(const TTaille& extent, const QRectF& area, double fill)
{
    constexpr double scaleOfFlatAxis = 0.05;
    constexpr double narrowestShownWidth = 300;
    constexpr double smallestScale = 0.00001;

    const QRectF model = extent.isNone() ? QRectF() : toRectF(extent.Min(), extent.Max());
    // An axis of no length takes 0.05, which avoids a division by zero and then caps the scale for
    // both axes.
    const auto fit = [](double room, double length) {
        return length > 0 ? room / length : scaleOfFlatAxis;
    };
    // A model of 100 x 50 on 600 x 400 gives 6, 8 and 600 / 300 = 2. The smallest, 2, keeps a
    // small symbol from filling the surface, and a fill of 0.9 makes it 1.8.
    const double fitted =
        std::min({fit(area.width(), model.width()), fit(area.height(), model.height()),
                  area.width() / narrowestShownWidth});
    const double scale = std::max(fitted * fill, smallestScale);
    // Puts the model's centre on that of the area.
    return {scale, area.center() - model.center() * scale};
}

SymbolPreview::SymbolPreview(PaintOptions options, QWidget* parent)
    : TScrollBoxPaint([this](QPainter& painter) { paintPreview(painter); }, parent),
      options_(std::move(options))
{
    // A right press then reaches `mousePressEvent` instead of asking for a context menu.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &TScrollBoxPaint::wheelTurned, this, &SymbolPreview::zoomBy);
}

void SymbolPreview::setSymbol(const TSymbole& symbol)
{
    symbol_ = symbol;
    update();
}

void SymbolPreview::setMessage(const QString& text)
{
    // `paintPreview` writes the message only when there is no symbol.
    symbol_.reset();
    message_ = QString(text).replace('\r', '\n');
    update();
}

void SymbolPreview::setPaintOptions(const PaintOptions& options)
{
    options_ = options;
    update();
}

void SymbolPreview::setLook(const Look& look)
{
    look_ = look;
    update();
}

void SymbolPreview::setOverlay(std::function<void(const PaintContext&)> overlay)
{
    overlay_ = std::move(overlay);
    update();
}

void SymbolPreview::setZoom(const ZoomRange& zoom)
{
    zoom_ = zoom;
    update();
}

void SymbolPreview::zoomBy(int steps)
{
    // Steps are added, not multiplied: 0.8 and three steps of 0.1 give 1.1, held to 1 if that is
    // the maximum.
    zoom_.value = std::clamp(zoom_.value + steps * zoom_.step, zoom_.min, zoom_.max);
    update();
}

ViewTransform SymbolPreview::transform() const
{
    if (!symbol_)
        return {};
    return fitInPreview(shownExtent(), area(), zoom_.value);
}

// Needs a symbol; `transform` checks for one first.
TTaille SymbolPreview::shownExtent() const
{
    const bool withTable = look_.fitCrossReferences && symbol_->IsMaitre();
    TTaille extent = withTable ? symbol_->CalculerTaille_AvecTabRefC() : symbol_->CalculerTaille();
    if (!look_.fields)
        return extent;
    // The name and the value stand beside the graphics: centring takes them in, so that the
    // margin is the same on every side.
    const auto include = [&extent](const PlacedText& text) {
        for (const QPointF corner : text.corners())
            EtendreTaille(extent, {qFloor(corner.x()), qFloor(corner.y())});
    };
    // Fields are numbered from 1 to `count` inclusive.
    for (int field = 1; field <= SymbolFields::count; ++field) {
        if (symbol_->Champ[field].Visible)
            include(placedField(options_, *symbol_, field));
    }
    if (symbol_->VueArmoire.Localisation.Visible)
        include(placedLocation(options_, *symbol_));
    return extent;
}

void SymbolPreview::mousePressEvent(QMouseEvent* event)
{
    // A second button held down, or a modifier key, keeps the press from counting as a click.
    if (event->buttons() == event->button() && !event->modifiers())
        emit clicked(event->button(), event->position());
}

void SymbolPreview::resizeEvent(QResizeEvent*)
{
    emit resized();
}

void SymbolPreview::paintPreview(QPainter& painter) const
{
    if (!symbol_) {
        painter.setPen(theme::text);
        painter.drawText(area() - (QMargins() + theme::padding), Qt::AlignCenter | Qt::TextWordWrap,
                         message_);
        return;
    }
    paintGridBehind(painter);
    const PaintContext context(painter, transform(), options_);
    paint(context, *symbol_, Pass::Whole,
          {.fields = look_.fields, .crossReferences = look_.crossReferences});
    if (look_.origin)
        DessinerCroixPosition(context, symbol_->Origine, clBlack);
    if (overlay_)
        overlay_(context);
}

void SymbolPreview::paintGridBehind(QPainter& painter) const
{
    if (!look_.grid)
        return;
    const ViewTransform view = transform();
    // Moves the origin of the drawing to that of the symbol, so that the grid is laid from there:
    // at scale 2 and offset (100, 50), an origin at (10, 20) lands on (120, 90).
    const PaintContext fromOrigin(painter, {view.scale, view.map(toPointF(symbol_->Origine))});
    const PreviewGrid form = look_.grid == TModeGrille::mPoint    ? PreviewGrid::Points
                             : look_.grid == TModeGrille::mLigneC ? PreviewGrid::Lines
                                                                  : PreviewGrid::DottedLines;
    DessinerGrille(fromOrigin, look_.gridColor, form, look_.gridStep);
}

} // namespace quimbel
