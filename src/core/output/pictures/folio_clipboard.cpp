/*
 * Delivers a recorded drawing to the clipboard, in several formats at once, or to files that share
 * a base name. The sheet's entry records the drawing, paints a bitmap of the same sheet if the
 * clipboard is wanted, and then writes the files. The two delivering functions take a finished
 * drawing, so folios painted by other code can use them too.
 */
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

QImage pictureOf(const Sheet& sheet, const PaintOptions& painting, bool filledBackground)
{
    const double scale = clipboardPictureScale;
    QImage picture(metafileSize(sheet.folio(), scale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMetafile(painter, sheet, scale, painting, filledBackground);
    return picture;
}

} // namespace

void placeMetafileOnClipboard(const cad::Drawing& drawing, const QImage& picture)
{
    // The pointer owns the data while the formats are encoded: if one throws, the data is freed
    // and the clipboard keeps its content.
    auto data = std::make_unique<QMimeData>();
    data->setData("image/x-emf", cad::encodeDrawing(drawing, cad::Format::Emf));
    data->setData("image/x-wmf", cad::encodeDrawing(drawing, cad::Format::Wmf));
    data->setData("image/svg+xml", cad::encodeDrawing(drawing, cad::Format::Svg));
    data->setImageData(picture);
    // The clipboard takes ownership here, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void writeMetafilesBeside(const cad::Drawing& drawing, const QString& file, bool wmf, bool emf)
{
    const QString base = SansExtension(file);
    if (wmf)
        cad::writeDrawing(drawing, base + ".wmf", cad::Format::Wmf);
    if (emf)
        cad::writeDrawing(drawing, base + ".emf", cad::Format::Emf);
}

void PlacerFolioDansPressePapier(const Sheet& sheet, const QString& file, FolioCopyChoices choices,
                                 const PaintOptions& painting)
{
    // Recorded before either output is touched. The clipboard comes next, so a failed write to a
    // file leaves it already filled.
    const cad::Drawing drawing = folioMetafile(sheet, painting, choices.filledBackground);
    if (choices.clipboard)
        placeMetafileOnClipboard(drawing, pictureOf(sheet, painting, choices.filledBackground));
    writeMetafilesBeside(drawing, file, choices.wmf, choices.emf);
}

} // namespace quimbel
