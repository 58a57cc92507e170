/*
 * Renders folio 0 of a document to a JPEG on disk, and deletes the JPEGs that match none of the
 * recent files. Both functions take their paths from CheminImageApercu, so a picture can be found
 * again from the document's name alone.
 */
#include "core/editor/files/document_preview.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/render/folio/folio_preview.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace quimbel {

void ApercuFichier_CreerImageApercu(const EditorHost& host)
{
    constexpr int longerSide = 600; // Twice the size shown, for high-density screens.
    constexpr int jpegQuality = 90;
    const TPoint size = host.document().folio(0).SetDimCanvasApercu(longerSide);
    QImage picture(size.X, size.Y, QImage::Format_RGB32);
    // QImage is null when the size is empty or memory runs short; an earlier picture then stays in
    // place.
    if (picture.isNull())
        return;
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        paintFolioPreview(painter, picture.rect(), host.document(), 0, host.previewOptions(),
                          {.Numero = host.options().Afficher.Numero_Texte});
    }
    picture.save(CheminImageApercu(host.document().FileName), "JPG", jpegQuality);
}

void ApercuFichier_EffacerAncien(const EditorOptions& options)
{
    QStringList kept;
    for (int rank = 0; rank < shownRecentCount; ++rank)
        kept.push_back(fileNameOf(CheminImageApercu(options.ListDernierFichier.Fichier[rank])));

    // Passing "*" as the document turns the path into a wildcard.
    const QString pattern = CheminImageApercu("*");
    QDir folder(folderOf(pattern));
    for (const QString& name : folder.entryList({fileNameOf(pattern)}, QDir::Files)) {
        if (!kept.contains(name))
            folder.remove(name);
    }
}

} // namespace quimbel
