/*
 * Lets the user drag the fields of the previewed symbol by filtering the mouse events of the
 * preview's viewport. A press on a field starts drag_, moves show a dashed outline at the snapped
 * place, and the release reports that place to the owner. The symbol itself is not changed here:
 * the dropped hook must do that.
 */
#include "schematic_editor/dialogs/terminal_strip/cable_field_drag.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/paint_context.h"
#include "core/render/symbol/symbol_painter.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quimbel::zarvel {
namespace {

constexpr double outlineWidth = 2;

// Rounds to the nearest multiple of step, with halves going up: for a step of 100, 149 gives 100,
// 150 gives 200 and -150 gives -100. The step must not be zero.
int snapped(double value, double step)
{
    return int(std::lround(step * std::floor(value / step + 0.5)));
}

} // namespace

CableFieldDrag::CableFieldDrag(SymbolPreview& preview, Hooks hooks)
    : QObject(&preview), preview_(preview), hooks_(std::move(hooks))
{
    // Without tracking, Qt sends moves only while a button is down, and the cursor could not
    // change over a field.
    preview_.viewport()->setMouseTracking(true);
    preview_.viewport()->installEventFilter(this);
}

// Hidden fields are passed over, and where fields overlap the lowest number wins.
std::optional<int> CableFieldDrag::fieldAt(QPointF pixel) const
{
    const TSymbole* symbol = preview_.symbol();
    if (!symbol)
        return std::nullopt;
    const QPointF model = preview_.transform().unmap(pixel);
    const TPoint point{int(std::lround(model.x())), int(std::lround(model.y()))};
    for (int field = 1; field <= SymbolFields::count; ++field) {
        if (symbol->Champ[field].Visible &&
            placedField(preview_.paintOptions(), *symbol, field).contains(point))
            return field;
    }
    return std::nullopt;
}

bool CableFieldDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != preview_.viewport() || !hooks_.active())
        return false;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(mouse->position());
    case QEvent::MouseMove:
        move(mouse->position());
        // A plain hover is passed on to the preview; only a drag keeps the move for itself.
        return drag_.has_value();
    case QEvent::MouseButtonRelease:
        if (!drag_)
            return false;
        release(mouse->position());
        return true;
    default:
        return false;
    }
}

bool CableFieldDrag::press(QPointF pixel)
{
    const std::optional<int> field = fieldAt(pixel);
    if (!field)
        return false;
    const TPoint place = preview_.symbol()->Champ[*field].Pos;
    // Remembers where the field was gripped, so it does not jump to the mouse: an anchor at (1000,
    // 200) pressed at (1030, 210) gives the offset (30, 10). showOutline() reads drag_, so this
    // comes first.
    drag_ = Drag{*field, preview_.transform().unmap(pixel) - toPointF(place)};
    showOutline(place);
    return true;
}

void CableFieldDrag::move(QPointF pixel)
{
    if (!drag_) {
        preview_.viewport()->setCursor(fieldAt(pixel) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    showOutline(snappedAnchor(pixel));
}

// The anchor and field are read before drag_ is cleared, and the drag is over before the owner is
// called, as it may replace the symbol.
void CableFieldDrag::release(QPointF pixel)
{
    const TPoint anchor = snappedAnchor(pixel);
    const int field = drag_->field;
    drag_.reset();
    showOutline(std::nullopt);
    hooks_.dropped(field, anchor - preview_.symbol()->Origine);
}

TPoint CableFieldDrag::snappedAnchor(QPointF pixel) const
{
    const QPointF model = preview_.transform().unmap(pixel) - drag_->offset;
    // At least one model unit, which also keeps snapped() from dividing by zero.
    const double step = std::max(1.0, hooks_.snapStep());
    return {snapped(model.x(), step), snapped(model.y(), step)};
}

void CableFieldDrag::showOutline(std::optional<TPoint> place)
{
    if (!place) {
        preview_.setOverlay({});
        return;
    }
    const TSymbole& symbol = *preview_.symbol();
    const PlacedText text = placedField(preview_.paintOptions(), symbol, drag_->field);
    const QPointF shift = toPointF(*place - symbol.Champ[drag_->field].Pos);
    // Text and shift are captured by value because the overlay is painted after this method has
    // returned.
    preview_.setOverlay([text, shift](const PaintContext& context) {
        QPolygonF onScreen;
        for (const QPointF corner : text.corners().translated(shift))
            onScreen << context.view().map(corner);
        QPainter& painter = context.painter();
        painter.setPen(QPen(Qt::black, outlineWidth, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(onScreen);
    });
}

} // namespace quimbel::zarvel
