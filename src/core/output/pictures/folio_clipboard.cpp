#include "core/output/pictures/folio_clipboard.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/files/file_names.h"
#include "core/output/pictures/metafile_job.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

namespace quimbel {
namespace {

/// Of the picture that goes with the metafile: enough to print a pasted folio.
constexpr double pictureDotsPerInch = 200;
constexpr double millimetresPerInch = 25.4;
constexpr double modelUnitsPerMillimetre = 100;

QImage pictureOf(const Sheet& sheet, const PaintOptions& painting, bool filledBackground)
{
    constexpr double scale = pictureDotsPerInch / millimetresPerInch / modelUnitsPerMillimetre;
    QImage picture(metafileSize(sheet.folio(), scale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMetafile(painter, sheet, scale, painting, filledBackground);
    return picture;
}

std::unique_ptr<QMimeData> clipboardData(const Sheet& sheet, const cad::Drawing& drawing,
                                         const PaintOptions& painting, bool filledBackground)
{
    auto data = std::make_unique<QMimeData>();
    data->setData("image/x-emf", cad::encodeDrawing(drawing, cad::Format::Emf));
    data->setData("image/x-wmf", cad::encodeDrawing(drawing, cad::Format::Wmf));
    data->setData("image/svg+xml", cad::encodeDrawing(drawing, cad::Format::Svg));
    data->setImageData(pictureOf(sheet, painting, filledBackground));
    return data;
}

} // namespace

void PlacerFolioDansPressePapier(const Sheet& sheet, const QString& file, FolioCopyChoices choices,
                                 const PaintOptions& painting)
{
    const cad::Drawing drawing = folioMetafile(sheet, painting, choices.filledBackground);
    if (choices.clipboard)
        QGuiApplication::clipboard()->setMimeData(
            clipboardData(sheet, drawing, painting, choices.filledBackground).release());
    const QString base = SansExtension(file);
    if (choices.wmf)
        cad::writeDrawing(drawing, base + ".wmf", cad::Format::Wmf);
    if (choices.emf)
        cad::writeDrawing(drawing, base + ".emf", cad::Format::Emf);
}

} // namespace quimbel
