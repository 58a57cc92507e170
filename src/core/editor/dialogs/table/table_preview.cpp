/*
 * Shows the table that a dialog would produce, either with red dimension lines or plain, or a
 * notice when the entries give no table. `addTablePreview` keeps the latest result in one shared
 * PreviewedTable: its refresh callback overwrites the content, and the box and draw callbacks read
 * it when the view repaints. The same refresh sets the banner, which carries the fault or warns
 * that the table is wider than the folio allows.
 */
#include "core/editor/dialogs/table/table_preview.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/text/number_text.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/paint_object.h"

#include <QPainter>

namespace quimbel {

namespace {

constexpr double unitsPerCentimetre = 1000;
constexpr int dimensionGap = 400;
constexpr int dimensionRoom = 1600; ///< Above and left of the table, for the dimensions.
constexpr int emptyExtent = 4000;

QString centimetres(int length)
{
    // The divisor is a double, so fractions survive: a length of 2500 gives 2.5 before formatting.
    return ReelEnTexte(2, length / unitsPerCentimetre) + " " + tr("cm");
}

QRectF extentOf(const TTableau& table)
{
    // A table without cells gets a fixed square at its origin, so the view still has an area to
    // show.
    if (table.ListCase.empty())
        return {toPointF(table.Origine), QSizeF(emptyExtent, emptyExtent)};
    return QRectF(table.Origine.X, table.Origine.Y, table.DimX(), table.DimY());
}

/// A red dimension line along one side, whose text keeps its size on the screen at any zoom.
void paintDimension(const PaintContext& context, TPoint from, TPoint to, bool across)
{
    constexpr int lineWidth = 50;
    constexpr double textPixels = 13;
    constexpr int textGap = 200;
    TTraitStyle style;
    style.ColorT = clRed;
    style.Width = lineWidth;
    TDessinDaT dimension(0, TDessinAvecTexte::dat_flCs, from, to, style);
    // The height is converted from screen pixels to drawing units: at 20 units a pixel, 13 pixels
    // make 260 units. Zooming changes `pixel()` and so cancels itself out on the screen.
    dimension.Police.Haut = int(textPixels * context.pixel());
    dimension.Police.Color = clRed;
    const int length = across ? to.X - from.X : to.Y - from.Y;
    dimension.Text = centimetres(length);
    const TPoint middle = MilieuDeuxPoints(from, to);
    // The text sits outside the line, beyond its own height plus a gap. At a height of 260 it lies
    // 460 units from the line, which is itself 400 from the table: 860 in all, within the 1600 of
    // dimensionRoom.
    if (across) {
        dimension.PosT = {middle.X, from.Y - dimension.Police.Haut - textGap};
    } else {
        dimension.Police.Angle = 90;
        dimension.PosT = {from.X - dimension.Police.Haut - textGap, middle.Y};
    }
    PaintContext asOnPaper = context; // Where a dimension line shows as such.
    asOnPaper.screenItems = false;
    paint(asOnPaper, dimension, Pass::Whole);
}

void paintTableWithDimensions(const PaintContext& context, const TTableau& table)
{
    paint(context, table);
    const TPoint origin = table.OrigineHG();
    const TPoint end = table.OrigineBD();
    // For a table from (1000, 1000) to (9000, 5000), the width line runs from (1000, 600) to
    // (9000, 600) and reads 8000 units; the height line runs at X 600 from Y 1000 to 5000 and
    // reads 4000.
    paintDimension(context, origin - TPoint{0, dimensionGap}, {end.X, origin.Y - dimensionGap},
                   true);
    paintDimension(context, origin - TPoint{dimensionGap, 0}, {origin.X - dimensionGap, end.Y},
                   false);
}

/// Over the grid, in the box's own pixels, each line narrowed to the box when it is small.
void paintUnavailable(const PaintContext& context, QColor background)
{
    constexpr int textPixels = 24;
    constexpr int firstLine = 80;
    constexpr int secondLine = 120;
    constexpr int lineRoom = 40;
    QPainter& painter = context.painter();
    painter.save();
    // Without the drawing's transform the sizes below are plain pixels. The visible area is
    // therefore mapped through the view by hand, and the saved painter state comes back at the
    // end.
    painter.resetTransform();
    const QRect box = context.view().map(context.visibleArea()).toAlignedRect();
    painter.fillRect(box, background);
    painter.setPen(Qt::red);
    const auto centred = [&](int middle, const QString& text) {
        // The second line starts from the font left by the first, perhaps narrowed, so the size is
        // set afresh. A text 680 pixels wide in a box of 340 drops from 24 to 12 pixels; the floor
        // of 1 is there because Qt refuses a pixel size of 0.
        QFont font = painter.font();
        font.setPixelSize(textPixels);
        font.setBold(true);
        const int width = QFontMetrics(font).horizontalAdvance(text);
        if (width > box.width())
            font.setPixelSize(std::max(1, textPixels * box.width() / width));
        painter.setFont(font);
        painter.drawText(QRect(box.left(), middle - lineRoom / 2, box.width(), lineRoom),
                         Qt::AlignCenter, text);
    };
    centred(firstLine, tr("Aperçu non disponible."));
    centred(secondLine, tr("( Saisie utilisateur non valide )"));
    painter.restore();
}

} // namespace

Callback addTablePreview(QWidget* dialog, Form form, const EditorHost& host,
                         std::function<PreviewedTable()> result)
{
    // Filled before the view exists, so the box and draw callbacks have a result to read even
    // before the first refresh.
    const auto shown = std::make_shared<PreviewedTable>(result());
    const QColor background = colorOf(host.options().Couleur, SharedColor::background).toQColor();
    const auto box = [shown](const PaintOptions&) {
        if (!shown->table)
            return QRectF(0, 0, emptyExtent, emptyExtent);
        // Room is added above and to the left only, the two sides where dimension lines are drawn.
        return extentOf(*shown->table).adjusted(-dimensionRoom, -dimensionRoom, 0, 0);
    };
    const auto draw = [shown, background](const PaintContext& on) {
        if (shown->table && shown->dimensions)
            paintTableWithDimensions(on, *shown->table);
        else if (shown->table)
            paint(on, *shown->table);
        else
            paintUnavailable(on, background);
    };
    constexpr int widest = 340; // The pages beside it take the room that the dialog has.
    ObjectPreview* preview = form.add(new ObjectPreview(host, {box, draw}, {.value = 0.7}));
    preview->setMaximumWidth(widest);
    preview->giveWay();
    // Read once, for the folio active when the preview is built; later refreshes compare with this
    // same width.
    const int usable = host.document().folio(host.activeFolio()).LargeurUtile();
    QLabel* size = form.banner({}).named("PanTaille");
    const auto refresh = [=] {
        *shown = result();
        if (!shown->table)
            size->setText(shown->fault);
        else
            size->setText(
                tr("Ce tableau dépasse la largeur utile du folio ( %1 )").arg(centimetres(usable)));
        // A table too wide raises the banner only if dimensions are wanted. With a usable width of
        // 19000, a table of 21000 shows it and one of 19000 does not. The text set above stays
        // hidden otherwise.
        const bool tooWide = shown->dimensions && shown->table && shown->table->DimX() > usable;
        size->setVisible(shown->table ? tooWide : !shown->fault.isEmpty());
        preview->refresh();
    };
    onAnyChange(dialog, refresh);
    // Sets the banner for the initial state, before any control has changed.
    refresh();
    return refresh;
}

} // namespace quimbel
