/*
 * Renders one part of the cabinet twice, as a recorded vector drawing and as a raster image, and
 * puts both on the clipboard together. A copy of the part, without notes and shifted to the
 * origin, goes through the same painting routine for each device, with only the scale changing.
 * Writing the files comes last, so a failure there leaves the clipboard already filled.
 */
#include "cabinet_editor/tools/block/part_picture.h"

#include "core/editor/dialogs/output/metafile_painting.h"
#include "core/editor/host/editor_host.h"
#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/foundation/error.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/output/pictures/folio_clipboard.h"
#include "core/render/folio/block_painter.h"
#include "core/render/symbol/symbol_painter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace quimbel::mokran {

namespace {

// One unit is a hundredth of a millimetre, so the margin of 200 below is 2 mm.
constexpr double modelUnitsPerMillimetre = 100;
/// Around the objects, so that the strokes on their edges are not cut.
constexpr int pictureMargin = 200;

/// The part without its notes, moved so that it starts at (0, 0).
TBlockMK shownFromOrigin(const TBlockMK& part, const TTaille& extent)
{
    // Works on a copy, as the part given must keep its notes and its place. An extent starting at
    // (300, 500) moves everything by (-300, -500).
    TBlockMK shown = part;
    shown.objects().ListZn.clear();
    shown.DeplacerAvecSymbolesSupport(TPoint{0, 0} - extent.Min());
    return shown;
}

QSize sizeAt(const TTaille& extent, double scale)
{
    // The cast drops the fraction, so a very thin part could give a device of no size. With a
    // width of 50 and a scale of 0.01, 0.5 becomes 0 and is raised to 1.
    return {std::max(1, int(extent.width() * scale)), std::max(1, int(extent.height() * scale))};
}

/// Under the part, as on its folio.
void paintSupportSymbols(const PaintContext& context, const TBlockMK& shown)
{
    for (const TSymboleSupport& support : shown.SymboleSupport) {
        if (support.Visible && !support.Symbole.IsVide())
            paint(context, support.Symbole, Pass::Whole, PaintedParts{.crossReferences = false});
    }
}

void paintInto(QPaintDevice& device, const TBlockMK& shown, double scale,
               const PaintOptions& painting)
{
    // Local to this function, so painting has ended before the caller reads the device.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const PaintContext context(painter, {scale, {}}, painting);
    paintSupportSymbols(context, shown);
    DessinerExt(context, shown, true, true);
}

} // namespace

void ExporterBlocMetafichier(EditorHost& host, const FolioBlock& part)
{
    const auto& cabinetPart = dynamic_cast<const TBlockMK&>(part);
    TTaille extent = cabinetPart.CalculerTaille();
    if (extent.isNone())
        return;
    // Must come before the shift to the origin, or the margin would be missing on the left and
    // top.
    AgrandirTaille(extent, pictureMargin);
    const TBlockMK shown = shownFromOrigin(cabinetPart, extent);
    PaintOptions painting = metafilePainting(host);
    const auto& cabinet = dynamic_cast<const TArmoire&>(host.document());
    painting.folioScale = cabinet.EchelleFolio(host.activeFolio());

    // Recorder units for each model unit, the factor that both the size and the painting need.
    constexpr double drawingScale =
        cad::DrawingRecorder::unitsPerMillimetre / modelUnitsPerMillimetre;
    cad::DrawingRecorder recorder(sizeAt(extent, drawingScale));
    paintInto(recorder, shown, drawingScale, painting);
    const cad::Drawing drawing = recorder.drawing();

    QImage picture(sizeAt(extent, clipboardPictureScale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    paintInto(picture, shown, clipboardPictureScale, painting);
    placeMetafileOnClipboard(drawing, picture);

    const TOptionEdition& options = host.options().Edition;
    if (host.isNewFile())
        return; // No folder for the files yet.
    try {
        writeMetafilesBeside(drawing, cabinet.FileName, options.ExportWMF, options.ExportEMF);
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

} // namespace quimbel::mokran
