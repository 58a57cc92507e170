#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/flat/flat_painter.h"
#include "core/foundation/error.h"
#include "core/model/folio/cad_background.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

#include <QImage>
#include <QPainter>

namespace quimbel::fuzz {

namespace {

/// As a folio shows its background, stretched over a picture.
void paintBackground(const CadBackground& background)
{
    constexpr QSize pictureSize{400, 300};
    const QRectF& extents = background.flat.extents;
    if (!(extents.width() > 0 && extents.height() > 0))
        return;
    QImage picture(pictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QTransform toPicture = cad::mappingOf(extents, picture.rect());
    cad::paintFlat(painter, background.flat, toPicture, {.smallestText = 1});
}

/// What was read is written again, as the export of a drawing would.
void writeAgain(const cad::Drawing& drawing)
{
    for (const bool binary : {false, true})
        cad::encodeDrawing(drawing, cad::Format::Dxf, {.binary = binary});
}

} // namespace

void feedDxf(const QByteArray& bytes)
{
    ScratchFile file(bytes, u".dxf");
    std::shared_ptr<const CadBackground> background;
    try {
        background = loadCadBackground(file.path());
    } catch (const Error&) {
        return;
    }
    paintBackground(*background);
    writeAgain(background->drawing);
}

} // namespace quimbel::fuzz
