/*
 * Renders each sheet to a PNG picture in memory, then writes it to a folder and links it in the
 * journal. The pixel size comes from one chosen side and the proportions of the folio, so sheets
 * of one run may give pictures of different shapes. An error stops the run and leaves the pictures
 * already written.
 */
#include "core/output/pictures/png_job.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/output/distinct_paths.h"
#include "core/render/folio/folio_preview.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace quimbel {

// The ratio is width over height. With a ratio of 1.25 and 5000 pixels, a chosen width gives 5000
// x 4000 and a chosen height 6250 x 5000. For the longer side, the folio itself works out both.
TPoint picturePixels(const TFolio& folio, PictureSize size)
{
    switch (size.side) {
    case PictureSize::Side::width:
        return {size.pixels, roundToInt(size.pixels / folio.RapportDimXY())};
    case PictureSize::Side::height:
        return {roundToInt(size.pixels * folio.RapportDimXY()), size.pixels};
    case PictureSize::Side::longer:
        break;
    }
    return folio.SetDimCanvasApercu(size.pixels);
}

namespace {

QByteArray pngOf(const Sheet& sheet, PictureSize size, const PaintOptions& painting)
{
    const TPoint pixels = picturePixels(sheet.folio(), size);
    QImage image(pixels.X, pixels.Y, QImage::Format_RGB32);
    // An image is null when its size is not positive or its memory cannot be had. Painting is then
    // skipped and the save below fails, so both cases end in the same Error.
    if (!image.isNull()) {
        // The painter ends with this block, before the image is saved.
        QPainter painter(&image);
        paintFolioPreview(
            painter, image.rect(), *sheet.document, sheet.index, painting,
            {.Numero = false, .Cartouche = false, .CadreRepere = false, .SymboleAP = false});
    }
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        throw Error(
            tr("Impossible de créer une image de %1 x %2 pixels.").arg(pixels.X).arg(pixels.Y));
    return buffer.data();
}

} // namespace

void writePngFiles(const Sheets& sheets, const QString& folder, PictureSize size,
                   const PaintOptions& painting)
{
    Progress progress(tr("Création d'images au format PNG"), int(sheets.size()));
    DistinctPaths paths(folder);
    for (const Sheet& sheet : sheets) {
        // Indices start at 0, folio numbers at 1.
        const QString rank = tr("Folio ") + TexteDeuxChiffres(sheet.index + 1);
        const QString& name = sheet.folio().Nom;
        progress.SetTextAction(rank + ' ' + name);
        const QString path = paths.next(NomFichierSansExtension(sheet.document->FileName) + " - " +
                                            rank + " ( " + name + " )",
                                        ".png");
        // The picture is complete before the write begins, so a picture that cannot be made leaves
        // no file of its own. The journal gets its link after the write has succeeded.
        writeFileAtomically(path, pngOf(sheet, size, painting));
        journal().Texte_ActionSurFichier({}, path);
        progress.Inc();
    }
}

} // namespace quimbel
