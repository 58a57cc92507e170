/*
 * Draws the folios of a merged order one by one in memory, encodes each as PNG and writes it under
 * a name built from project, document kind and folio. The journal is emptied and headed before the
 * first picture, then receives one line per folio and a closing balance. An Error on one folio is
 * recorded and counted, and the loop goes on with the next.
 */
#include "project_printer/output/png_export.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/folio/folio.h"
#include "core/output/distinct_paths.h"
#include "project_printer/preview/folio_picture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

/// A schematic's folios are numbered from 0 in these names, a cabinet's from 1.
QString numberOf(TNatureFolio nature, int index)
{
    // Index 0 gives the number 0 for a schematic and 1 for a cabinet.
    return TexteDeuxChiffres(nature == nfSchema ? index : index + 1);
}

QByteArray pngOf(const Sheet& sheet, PictureSize size, const TOption& options)
{
    // The message below quotes these raw sizes, while the image takes at least one pixel a side,
    // since a zero side would give a null image.
    const TPoint pixels = picturePixels(sheet.folio(), size);
    QImage image(std::max(pixels.X, 1), std::max(pixels.Y, 1), QImage::Format_RGB32);
    QBuffer buffer;
    // An image is null when its memory can't be had; a painter can't work on it, so the drawing is
    // skipped and the test below throws.
    if (!image.isNull()) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintFolioPicture(painter, image.size(), sheet, options);
    }
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw Error(
            tr("Impossible de créer une image de %1 x %2 pixels.").arg(pixels.X).arg(pixels.Y));
    return buffer.data();
}

void journalParameters(const PngExport& run)
{
    Journal& log = journal();
    // Emptied before the header is set, so that the journal tells of this run alone.
    log.EffacerTout();
    log.SetEnTete(TSoft::ZVP, run.projectFile, tr("Génération PNG"));
    JournalDebutOperation(tr("Génération PNG"));
    log.Titre(tr("Création d'images au format PNG"));
    log.SousTitre(tr("Paramètres"));
    log.Texte(tr("Dossier: ") + run.folder);
    log.Texte(tr("Taille de l'image") + ": " + QString::number(run.size.pixels) + ' ' +
              tr("pixels") + " ( " + run.sideCaption + " )");
    log.SousTitre(tr("Liste des images PNG générées"));
}

} // namespace

QString pngFileName(const QString& projectFile, TNatureFolio nature, const TFolio& folio, int index)
{
    return NomFichierSansExtension(projectFile) + " ( " + TexteNatureFolio(nature) + " )  - " +
           tr("Folio") + ' ' + numberOf(nature, index) + " ( " + folio.Nom + " )";
}

int writeMergedPngFiles(const MergedOrder& order, const PngExport& run, const TOption& options)
{
    journalParameters(run);
    Progress progress(tr("Création d'images au format PNG"), int(order.sheets.size()));
    progress.SetTextAction(tr("Génération PNG"));
    DistinctPaths paths(QDir(run.folder).absolutePath() + '/');
    int failures = 0;
    // `sheets` and `natures` run in parallel: the same place in both describes one folio.
    for (std::size_t place = 0; place < order.sheets.size(); ++place) {
        const Sheet& sheet = order.sheets[place];
        const TNatureFolio nature = order.natures[place];
        progress.SetTextAction((nature == nfSchema ? tr("Schéma: Folio ") : tr("Armoire: Folio ")) +
                               numberOf(nature, sheet.index) + ' ' + sheet.folio().Nom);
        const QString path =
            paths.next(pngFileName(run.projectFile, nature, sheet.folio(), sheet.index), ".png");
        try {
            // The picture is complete before the write begins, so a failed drawing never touches
            // the target file. Exceptions other than Error leave the loop and end the run.
            writeFileAtomically(path, pngOf(sheet, run.size, options));
            journal().Texte_ActionSurFichier({}, path);
        } catch (const Error& failure) {
            JournalErreurImportante(true, {path, failure.message()});
            ++failures;
        }
        // Outside the try, so that a failed folio moves the bar too.
        progress.Inc();
    }
    JournalBilan();
    return failures;
}

} // namespace quimbel::tessup
