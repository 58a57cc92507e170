/*
 * Draws a whole folio to the size asked, for a PNG file or a hint. The type of the document
 * decides both the colour set and the drawing routine, so a picture looks the same wherever it is
 * used. The caller supplies a painter on a prepared background, or takes the finished image.
 */
#include "project_printer/preview/folio_picture.h"

#include "core/model/cabinet/cabinet.h"
#include "core/render/cabinet/cabinet_folio_preview.h"
#include "core/render/folio/folio_preview.h"

#include <QPainter>

namespace quimbel::tessup {
namespace {

PaintOptions pictureOptions(const Sheet& sheet, const TOption& options)
{
    const bool cabinet = dynamic_cast<const TArmoire*>(sheet.document) != nullptr;
    // One index means the same part in both colour tables.
    const auto colour = [&](int index) {
        return cabinet ? options.ArmoireCouleur.at(index) : options.SchemaCouleur.at(index);
    };
    PaintOptions paint;
    // "Actualiser" numbers the folios in merged order.
    paint.storedFolioNumbers = true;
    paint.settings.CouleurImposee = colour(contourColor);
    paint.settings.CouleurBroche = colour(pinColor);
    paint.settings.CouleurMiniDessin = colour(miniDrawingColor);
    // The junction coefficient applies to schematics, and only when its option is on.
    if (!cabinet && options.JonctionMultiplier)
        paint.settings.JonctionCoef = options.JonctionCoef;
    return paint;
}

} // namespace

void paintFolioPicture(QPainter& painter, QSize size, const Sheet& sheet, const TOption& options)
{
    const PaintOptions paint = pictureOptions(sheet, options);
    // Must agree with the test in `pictureOptions`, or a cabinet would take the schematic's
    // colours.
    if (const auto* cabinet = dynamic_cast<const TArmoire*>(sheet.document)) {
        DessinerApercuFolioArmoire(painter, size, *cabinet, sheet.index, {}, paint);
        return;
    }
    paintFolioPreview(painter, QRect(QPoint(), size), *sheet.document, sheet.index, paint, {});
}

QImage folioPicture(const Sheet& sheet, int longerSide, const TOption& options)
{
    const TPoint size = sheet.folio().SetDimCanvasApercu(longerSide);
    // At least one pixel a side keeps a very narrow page from giving a null image.
    QImage picture(std::max(size.X, 1), std::max(size.Y, 1), QImage::Format_RGB32);
    // A new image holds undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFolioPicture(painter, picture.size(), sheet, options);
    return picture;
}

} // namespace quimbel::tessup
