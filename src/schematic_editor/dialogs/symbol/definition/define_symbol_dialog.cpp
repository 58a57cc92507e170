/*
 * Builds a symbol in a dialog and then places it in the schematic. The base class provides the
 * dialog; this one adds a page for pins, aligns the symbol's origin for them, and draws a target
 * in the preview where the next pin would go.
 */
#include "schematic_editor/dialogs/symbol/definition/define_symbol_dialog.h"

#include "core/render/paint_context.h"
#include "core/widgets/controls/page_control.h"
#include "schematic_editor/tools/placing/symbol_placing.h"

#include <QPainter>

namespace quimbel::zarvel {

namespace {

// In painter units, so the target keeps its size when the view's scale changes: a circle 10
// across, with arms of 10 on either side of the centre.
constexpr int targetRadius = 5;

void paintPinTarget(const PaintContext& context, TPoint point)
{
    QPainter& painter = context.painter();
    const QPointF centre = context.view().map(toPointF(point));
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, targetRadius, targetRadius);
    for (const QPointF arm : {QPointF(2 * targetRadius, 0), QPointF(0, 2 * targetRadius)})
        painter.drawLine(centre - arm, centre + arm);
}

} // namespace

TDlg179::TDlg179(SchematicHost& host, const TDessinDsT* drawing)
    : SymbolDefinitionDialog(host, drawing,
                             {.name = "Dlg179", .helpTopic = "Dlg179_DefinirSymbole"}),
      host_(host)
{
    // Has to run from this constructor: during the base constructor, virtual calls would not reach
    // the overrides here, and host_ would not yet be set.
    build();
}

void TDlg179::addOwnPages(TJppPageControl& tabs)
{
    pins_.emplace(host_, symbolInProgress(), tabs.page(tr("Broche")),
                  [this](bool byHand) { symbolChanged(byHand); });
}

void TDlg179::completeSymbol(TSymbole& symbol)
{
    alignOriginForPins(symbol);
}

// Dereferences pins_, so the preview must not be painted before addOwnPages() has created the
// page.
void TDlg179::paintPreviewOverlay(const PaintContext& context) const
{
    paintPinTarget(context, pinFoot(symbol(), pins_->place()));
}

void defineSymbol(SchematicHost& host, const TDessinDsT* drawing)
{
    TDlg179 dialog(host, drawing);
    if (!dialog.run())
        return;
    // This branch dereferences drawing, so replacesDrawing() must be false when none was given.
    if (dialog.replacesDrawing())
        replaceDrawingBySymbol(host, dialog.symbol(), *drawing, dialog.windowTitle());
    else
        PlacerNewSymbole(host, dialog.symbol());
}

} // namespace quimbel::zarvel
