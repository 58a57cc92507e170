/*
 * Draws a folio's CAD background, or says in red on screen why it cannot. `DessinerDxfDwgAP` loads
 * the file, and `paintCadBackground` works out the transform from the file's units to the device
 * and calls the flat painter. An oversized drawing and a thrown `Error` both end in
 * `explainMissingBackground`, which draws nothing without screen items.
 */
#include "core/render/folio/cad_background_painter.h"

#include "core/formats/cad/flat/flat_painter.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "core/model/folio/cad_background.h"
#include "core/model/folio/folio.h"

#include <QPainter>

namespace quimbel {
namespace {

/// Red lines in the middle of the view.
void explainMissingBackground(const PaintContext& context, const QStringList& lines)
{
    constexpr int pointSize = 13, linePitch = 20;
    if (!context.screenItems)
        return;
    QPainter& painter = context.painter();
    painter.save();
    painter.setFont(QFont("Arial", pointSize, QFont::Bold));
    painter.setPen(Qt::red);
    // No width is needed, as the text is centred on the rectangle and not clipped to it. The first
    // line sits in the middle and each further one 20 lower.
    QRectF line(0, 0, 0, linePitch);
    line.moveCenter(QRectF(painter.window()).center() / context.density());
    for (const QString& text : lines) {
        painter.drawText(line, Qt::AlignCenter | Qt::TextDontClip, text);
        line.translate(0, linePitch);
    }
    painter.restore();
}

QStringList oversizedBackgroundText(const QString& file, QSizeF millimetres)
{
    return {
        file + ": ", tr("La taille d'affichage de ce fichier Dxf/Dwg est trop importante."),
        tr("( Taille d'affichage en mm: %1 x %2 )")
            .arg(millimetres.width(), 0, 'f', 2)
            .arg(millimetres.height(), 0, 'f', 2),
        tr("Il ne peut donc être affiché. Vous devez réduire sa taille"),
        tr("et/ou le zoom avant utilisation dans %1.").arg(QCoreApplication::applicationName())};
}

void paintCadBackground(const PaintContext& context, const TFolio& folio,
                        const CadBackground& background)
{
    constexpr double smallestTextPixels = 1;
    const TDxfDwgArrierePlan& record = folio.DxfDwgAP;
    const QRectF place = background.placeOn(folio);
    if (std::max(place.width(), place.height()) > INT_MAX)
        return explainMissingBackground(
            context, oversizedBackgroundText(record.Fichier, background.sizeAt(record.Zoom)));

    const QRectF& extents = background.flat.extents;
    const QRectF target = context.view().map(place);
    // One scale serves both axes, taken from the sums of the sides: extents of 200 x 100 on a
    // target of 400 x 200 give 600 / 300 = 2.
    const double scale = (target.width() + target.height()) / (extents.width() + extents.height());
    // Written as a negation so that NaN, the result of 0 / 0, returns too.
    if (!(scale > 0))
        return;
    QTransform toDevice = QTransform::fromTranslate(target.left(), target.top());
    // Points go through these steps from last to first. The negative scale turns y over, so that
    // the largest y of the extents, which is `bottom` in a QRectF, lands on the top edge of the
    // target.
    toDevice.scale(scale, -scale).translate(-extents.left(), -extents.bottom());

    const double pixel = context.pixel() * context.view().scale;
    cad::FlatLook look{.thinnestLine = context.isRaster() ? pixel / context.density() : pixel / 2,
                       .smallestText = context.isRaster() ? smallestTextPixels : 0,
                       .visibleArea = context.view().map(context.visibleArea())};
    look.layers = record.CalqueVisible.Liste;
    look.recolor = [&](QRgb own) { return context.color(TColor::fromQColor(own)).rgb(); };
    cad::paintFlat(context.painter(), background.flat, toDevice, look);
}

} // namespace

void DessinerDxfDwgAP(const PaintContext& context, const TFolio& folio)
{
    if (!folio.HasFichierDxfDwgAp())
        return;
    try {
        // An `Error` from loading or painting ends here, so that the rest of the folio can still
        // be painted; each line of its message becomes a line on screen.
        paintCadBackground(context, folio, *loadCadBackground(folio.DxfDwgAP.localPath()));
    } catch (const Error& error) {
        explainMissingBackground(context, error.message().split('\n'));
    }
}

} // namespace quimbel
