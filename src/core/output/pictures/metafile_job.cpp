/*
 * Turns sheets into vector drawings at a tenth of a millimetre per unit and writes them as WMF and
 * EMF files. The size, the background and the folio's painting are separate steps that take the
 * scale as a parameter, so a bitmap of the same folio can reuse them at its own scale. Callers
 * must create the device with the size computed for the scale they paint at, or the folio will not
 * match its edges.
 */
#include "core/output/pictures/metafile_job.h"

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/output/distinct_paths.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"

#include <QPainter>

namespace quimbel {

QSize metafileSize(const TFolio& folio, double scale)
{
    // The page keeps on every side the gap that parts it from the model's origin.
    const QRectF page = pageRect(folio);
    // Adding the left edge to the right one repeats the gap on the far side: a page from 400 to
    // 21400 gives 21800 model units, or 2180 at a scale of 0.1.
    return (QSizeF(page.right() + page.left(), page.bottom() + page.top()) * scale).toSize();
}

void paintMetafile(QPainter& painter, const Sheet& sheet, double scale,
                   const PaintOptions& painting, bool filledBackground)
{
    // Filled before the folio, which would otherwise be covered, and over the whole device, gap
    // included.
    if (filledBackground)
        painter.fillRect(QRect({}, metafileSize(sheet.folio(), scale)),
                         painting.settings.CouleurFond.toQColor());
    paintFolio(PaintContext(painter, {scale, {}}, painting), *sheet.document, sheet.index);
}

cad::Drawing folioMetafile(const Sheet& sheet, const PaintOptions& painting, bool filledBackground)
{
    // The divisor is 100.0 because a division of whole numbers, 10 / 100, would give 0.
    constexpr double scale = cad::DrawingRecorder::unitsPerMillimetre / 100.0;
    cad::DrawingRecorder recorder(metafileSize(sheet.folio(), scale));
    QPainter painter(&recorder);
    paintMetafile(painter, sheet, scale, painting, filledBackground);
    // The recorder is read once the painter has finished with it.
    painter.end();
    return recorder.drawing();
}

void writeMetafiles(const Sheets& sheets, const QString& folder, MetafileChoices choices,
                    const PaintOptions& painting)
{
    Progress progress(tr("Création de fichiers WMF, EMF et autres formats"), int(sheets.size()));
    DistinctPaths paths(folder);
    for (const Sheet& sheet : sheets) {
        // Recorded once per sheet and shared by both formats.
        const cad::Drawing drawing = folioMetafile(sheet, painting, choices.filledBackground);
        const QString name = NomFichierSansExtension(sheet.document->FileName) + tr(" - Folio ") +
                             TexteFolio(*sheet.document, sheet.index, TCodeFormatFolio::f_);
        // The journal entry follows the write, so a file whose writing throws is not listed. The
        // error also ends the loop, and files of earlier sheets stay in the folder.
        const auto write = [&](cad::Format format, const QString& extension) {
            const QString path = paths.next(name, extension);
            cad::writeDrawing(drawing, path, format);
            journal().Texte_ActionSurFichier({}, path);
        };
        if (choices.wmf)
            write(cad::Format::Wmf, ".wmf");
        if (choices.emf)
            write(cad::Format::Emf, ".emf");
        progress.Inc();
    }
}

} // namespace quimbel
