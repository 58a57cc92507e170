#include "core/output/pictures/folio_clipboard.h"

#include "core/formats/cad/cad_file.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace quimbel {
namespace {

/// Four dots to the millimetre: an A3 folio stays under two million dots.
constexpr double bitmapScale = 4.0 / 100;

QImage bitmapOf(const Sheet& sheet, const PaintOptions& painting, bool filledBackground)
{
    const QRectF page = pageRect(sheet.folio());
    const QSize size =
        (QSizeF(page.right() + page.left(), page.bottom() + page.top()) * bitmapScale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(filledBackground ? painting.settings.CouleurFond.toQColor() : QColor(Qt::white));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFolio(PaintContext(painter, {bitmapScale, {}}, painting), *sheet.document, sheet.index);
    return image;
}

} // namespace

std::unique_ptr<QMimeData> folioPicture(const Sheet& sheet, const PaintOptions& painting,
                                        bool filledBackground)
{
    auto picture = std::make_unique<QMimeData>();
    const cad::Drawing drawing = recordedSheet(sheet, painting, filledBackground);
    picture->setData("image/svg+xml", cad::encodeDrawing(drawing, cad::Format::Svg));
    picture->setImageData(bitmapOf(sheet, painting, filledBackground));
    return picture;
}

void PlacerFolioDansPressePapier(const Sheet& sheet, const PaintOptions& painting,
                                 MetafileChoices choices, const QString& basePath)
{
    const cad::Drawing drawing = recordedSheet(sheet, painting, choices.filledBackground);
    if (choices.wmf)
        cad::writeDrawing(drawing, basePath + ".wmf", cad::Format::Wmf);
    if (choices.emf)
        cad::writeDrawing(drawing, basePath + ".emf", cad::Format::Emf);
    QGuiApplication::clipboard()->setMimeData(
        folioPicture(sheet, painting, choices.filledBackground).release());
}

} // namespace quimbel
