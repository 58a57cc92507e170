/*
 * Draws the thumbnail of a predefined frame by building a one-folio document in memory and
 * painting it as a folio preview.
 */
#include "core/editor/dialogs/folio/page/page_pictures.h"

#include "core/editor/host/document_kind.h"
#include "core/editor/host/editor_host.h"
#include "core/render/folio/folio_preview.h"

#include <QPainter>
#include <QWidget>

namespace quimbel {

QPixmap frameModelPicture(const EditorHost& host, int model, QSize size)
{
    // On a real page the bands would be too thin to see.
    constexpr int sampleWidth = 13000;
    const std::unique_ptr<FolioDocument> sample = host.documentKind().create();
    TFolio& folio = sample->folios().insertNew(0, {}, {}, model);
    // The sheet takes the proportions of the picture: for 120 x 85, the height is 13000 * 85 / 120
    // = 9208.
    folio.DimPage = {sampleWidth, sampleWidth * size.height() / size.width()};
    folio.CalculerCadreRepere();

    const double density = host.widget()->devicePixelRatioF();
    QPixmap picture(size * density);
    picture.setDevicePixelRatio(density);
    QPainter painter(&picture);
    paintFolioPreview(painter, QRect({}, size), *sample, 0);
    return picture;
}

} // namespace quimbel
