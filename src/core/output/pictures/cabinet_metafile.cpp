/*
 * Paints one folio of a cabinet into a recorded vector drawing and hands that drawing to the
 * clipboard, to WMF and EMF files, or to both. The vector drawing and the bitmap that goes with it
 * share one painting routine and differ in their device and scale. The export records the drawing
 * once and reuses it for every chosen output. The clipboard entry updates the cabinet's field
 * texts before it goes through that same export, so it needs a cabinet it may change.
 */
#include "core/output/pictures/cabinet_metafile.h"

#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/field_text.h"
#include "core/output/pictures/folio_clipboard.h"
#include "core/output/pictures/metafile_job.h"

#include <QImage>
#include <QPainter>

namespace quimbel {
namespace {

// Being a double, it keeps the fraction in the drawing's scale: 10 device units to the millimetre
// over 100 gives 0.1.
constexpr double modelUnitsPerMillimetre = 100;

void paintCabinetMetafile(QPainter& painter, const TArmoire& cabinet, int folio, double scale,
                          const PaintOptions& painting, const CabinetFolioCopy& choices)
{
    if (choices.filledBackground)
        painter.fillRect(QRect({}, metafileSize(cabinet.folio(folio), scale)),
                         painting.settings.CouleurFond.toQColor());
    // The zero offset puts the model's origin on the device's corner, which leaves the gap visible
    // above and to the left of the page.
    paintCabinetFolio(PaintContext(painter, {scale, {}}, painting), cabinet, folio,
                      cabinetMetafileLayers(choices.content));
}

QImage pictureOf(const TArmoire& cabinet, int folio, const PaintOptions& painting,
                 const CabinetFolioCopy& choices)
{
    const double scale = clipboardPictureScale;
    QImage picture(metafileSize(cabinet.folio(folio), scale), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so white must be laid down for the case where no
    // background is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintCabinetMetafile(painter, cabinet, folio, scale, painting, choices);
    return picture;
}

} // namespace

cad::Drawing folioMetafileMK(const TArmoire& cabinet, int folio, const PaintOptions& painting,
                             CabinetMetafileChoices content, bool filledBackground)
{
    constexpr double scale = cad::DrawingRecorder::unitsPerMillimetre / modelUnitsPerMillimetre;
    cad::DrawingRecorder recorder(metafileSize(cabinet.folio(folio), scale));
    QPainter painter(&recorder);
    paintCabinetMetafile(painter, cabinet, folio, scale, painting,
                         {.content = content, .filledBackground = filledBackground});
    // Ending the painter completes the recording before it is read.
    painter.end();
    return recorder.drawing();
}

void ExporterFolioMetafichierMK(const TArmoire& cabinet, int folio, const QString& file,
                                const CabinetFolioCopy& choices, const PaintOptions& painting)
{
    if (!cabinet.FolioValide(folio) || !(choices.clipboard || choices.wmf || choices.emf))
        return;
    const cad::Drawing drawing =
        folioMetafileMK(cabinet, folio, painting, choices.content, choices.filledBackground);
    // The bitmap costs a second painting, so it is made just for the clipboard.
    if (choices.clipboard)
        placeMetafileOnClipboard(drawing, pictureOf(cabinet, folio, painting, choices));
    writeMetafilesBeside(drawing, file, choices.wmf, choices.emf);
}

void PlacerFolioDansPressePapier(TArmoire& cabinet, int folio, const QString& file,
                                 const CabinetFolioCopy& choices, const PaintOptions& painting)
{
    // Tested before the update, so that a wrong folio number leaves the cabinet's texts as they
    // were.
    if (!cabinet.FolioValide(folio))
        return;
    ActualiserTexteChamp(cabinet);
    ExporterFolioMetafichierMK(cabinet, folio, file, choices, painting);
}

} // namespace quimbel
