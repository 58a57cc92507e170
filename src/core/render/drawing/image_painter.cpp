/*
 * Paints logos and background images from their picture files. A logo becomes a frame on screen
 * when its file is missing, and in any ink but the normal one even when it is there; on paper a
 * missing logo, like a missing background, leaves nothing.
 */
#include "core/render/drawing/image_painter.h"

#include "core/model/picture/background_image.h"
#include "core/model/picture/logo.h"
#include "core/render/canvas/picture_canvas.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/canvas/shapes.h"

namespace quimbel {
namespace {

constexpr double pictureFramePixels = 2;

QRectF boxOf(const TLogoQH& logo)
{
    // A negative `L` or `H` still gives a usable box: from x = 100 with `L` = -40, it runs from 60
    // to 100.
    return QRectF(toPointF(logo.Pos), QSizeF(logo.L, logo.H)).normalized();
}

} // namespace

void CadreImage(const PaintContext& context, const TLogoQH& logo, TColor color)
{
    const QRectF box = boxOf(logo);
    drawRectangle(context, box, pixelStroke(context, color, pictureFramePixels));
    if (logo.FichierValide)
        return;
    // Backslashes become slashes first, so that the last section is the bare file name for either
    // kind of path.
    const QString name = QString(logo.Fichier).replace('\\', '/').section('/', -1);
    drawText(context, {name + " ?", {box.center().x(), box.top()}, {.Color = color}, alignCentre});
}

void paint(const PaintContext& context, const TLogoQH& logo)
{
    if (logo.FichierValide && context.ink == Ink::Normal)
        drawPicture(context, logo.Gra(), boxOf(logo), logo.Prop_Garder);
    else if (context.screenItems || context.ink != Ink::Normal)
        CadreImage(context, logo, clGray);
}

void paint(const PaintContext& context, const TImageAP& background)
{
    if (background.Visible && background.FichierValide)
        drawPicture(context, background.Gra(),
                    QRectF(background.Left, background.Top, background.Width, background.Height),
                    true);
}

} // namespace quimbel
