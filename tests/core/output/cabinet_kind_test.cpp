/*
 * Checks that the painting code shared by folios and objects gives the same pixels for a cabinet
 * as the cabinet's own painters. Each test paints the same content by both routes through
 * kindTestPicture, which gives every picture a fresh image with the same size, scale and settings,
 * and then compares whole images.
 */
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/paint_object.h"
#include "support/model/cabinet_showcase.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace quimbel {
namespace {

// At 0.05 pixels per unit this covers 30000 by 21200 hundredths of a millimetre, or 300 by 212 mm.
constexpr QSize kindTestSize(1500, 1060);
constexpr double kindTestScale = 0.05;

PaintOptions kindTestOptions(bool screen)
{
    PaintOptions options;
    options.settings = cabinetPaintSettings(cabinetDefaultColors, true);
    options.screenItems = screen;
    return options;
}

// The images are compared for exact equality, so the white fill matters: without it, pixels that
// nobody paints would be undefined and could differ between two runs of the same painting. Passing
// false for screen leaves out the screen items, as for paper.
QImage kindTestPicture(const std::function<void(const PaintContext&)>& paint, bool screen = true)
{
    QImage image(kindTestSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(PaintContext(painter, {kindTestScale, {}}, kindTestOptions(screen)));
    return image;
}

/// Through the kinds that programs hand in, the shared painting of folios draws a cabinet as its
/// own painter does: the window in two layers, paper and previews without notes.
TEST(CabinetKind, SharedFolioPaintingDrawsACabinetWithItsOwnLayers)
{
    for (const double scale : {1.0, 0.5}) {
        const TArmoire cabinet = cabinetShowcase(scale);
        const QImage window = kindTestPicture([&](const PaintContext& context) {
            // Two calls on one context must add up to the single paintCabinetFolio call below, so
            // a layer that is skipped, painted twice or put in the wrong half can show up as a
            // difference.
            paintFolioLayers(context, cabinet, 0, FolioLayers::Background);
            paintFolioLayers(context, cabinet, 0, FolioLayers::Foreground);
        });
        EXPECT_EQ(window, kindTestPicture([&](const PaintContext& context) {
                      paintCabinetFolio(context, cabinet, 0);
                  }));
        const QImage paper = kindTestPicture(
            [&](const PaintContext& context) { paintFolio(context, cabinet, 0); }, false);
        EXPECT_EQ(paper, kindTestPicture(
                             [&](const PaintContext& context) {
                                 paintCabinetFolio(context, cabinet, 0,
                                                   {.order = cabinetPreviewOrder()});
                             },
                             false));
        // Two blank pictures would be equal as well, so the comparison above means something only
        // if the paper differs from an empty one.
        EXPECT_NE(paper, kindTestPicture([](const PaintContext&) {}, false))
            << "something was drawn";
    }
}

TEST(CabinetKind, ARailAloneIsDrawnAtItsFoliosScaleByTheSharedObjectPainter)
{
    const TArmoire cabinet = cabinetShowcase(0.5);
    const TRail& rail = cabinet.ListR.front();
    // Both sides get their context from onCabinetFolio, so a difference can come only from the way
    // the shared paint call reaches the rail's painter.
    const auto alone = [&](const PaintContext& context) {
        paint(onCabinetFolio(context, cabinet, rail.Folio), rail);
    };
    const auto byItsPainter = [&](const PaintContext& context) {
        DessinerRail(onCabinetFolio(context, cabinet, rail.Folio), rail);
    };
    EXPECT_EQ(kindTestPicture(alone), kindTestPicture(byItsPainter));
}

} // namespace
} // namespace quimbel
