#include "core/model/wiring/rules/rule_marks.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/folio/view_marks.h"
#include "core/render/paint_object.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_thumbnail.h"
#include "painted.h"
#include "showcase.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace quimbel {
namespace {

/// Near a colour, which antialiased edges leave.
auto closeTo(QRgb colour)
{
    constexpr int tolerance = 32;
    return [colour](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) < tolerance &&
               std::abs(qGreen(pixel) - qGreen(colour)) < tolerance &&
               std::abs(qBlue(pixel) - qBlue(colour)) < tolerance;
    };
}

/// Each picture's ink lies within `area`, give or take the width of a line, and spans most of it:
/// a drawing that moved, shrank or spilled fails.
QImage exhibit(const QString& name, QSize size, ViewTransform view, const QRect& area, auto&& draw)
{
    constexpr int lineWidth = 3;
    constexpr double leastSpan = 0.6;
    const QImage image = painted(size, view, editorView(), draw);
    const QRect ink = inkBox(image);
    const bool inside = area.adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth).contains(ink);
    const bool spans =
        ink.width() >= leastSpan * area.width() && ink.height() >= leastSpan * area.height();
    EXPECT_TRUE(inside && spans) << name.toStdString() << ": ink from (" << ink.x() << ", "
                                 << ink.y() << "), " << ink.width() << " x " << ink.height()
                                 << " px, in (" << area.x() << ", " << area.y() << "), "
                                 << area.width() << " x " << area.height() << " px";
    test::saveToGallery(image, "render_" + name);
    return image;
}

} // namespace

TEST(Gallery, EveryKindAtThreeZooms)
{
    const TSchema sheet = showcase();
    const auto draw = [&](const PaintContext& context) {
        paintFolio(context, sheet, 0);
        paintPageBorder(context, sheet.folio(0), true);
    };
    // Within the page's border, which the picture holds whole or in part.
    const QRectF page = pageRect(sheet.folio(0));
    const auto border = [&](ViewTransform view) { return view.map(page).toAlignedRect(); };
    exhibit("zoom_20", {305, 218}, {0.01, {}}, border({0.01, {}}), draw);
    exhibit("zoom_100", {1525, 1090}, {0.05, {}}, border({0.05, {}}), draw);
    const auto inView = [&](ViewTransform view, QSize size) {
        return border(view) & QRect(QPoint(), size);
    };
    exhibit("zoom_800", {1900, 2000}, {0.4, {-700, -3000}},
            inView({0.4, {-700, -3000}}, {1900, 2000}), draw);
    exhibit("zoom_30000", {900, 900}, {15, {-30000, -94000}},
            inView({15, {-30000, -94000}}, {900, 900}), draw);
}

TEST(Gallery, AHighDensityScreen)
{
    const TSchema sheet = showcase();
    QImage screen(1400, 900, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    paintFolio(PaintContext(painter, {0.05, {-60, -200}}, editorView()), sheet, 0);

    // The left side of the first coil, 0.2 mm wide at 24 mm, takes two whole dots.
    EXPECT_EQ(inkBox(screen.copy(110, 480, 20, 1)), QRect(9, 0, 2, 1));
    test::saveToGallery(screen, "render_high_density");
}

TEST(Gallery, GhostsHighlightsAndMarks)
{
    const TSchema sheet = showcase();
    const QImage marks =
        exhibit("marks", {1525, 1090}, {}, {0, 0, 1525, 1090}, [&](PaintContext context) {
            context.document = &sheet;
            paintFolio(context, sheet, 0);
            paint(context.withInk(Ink::Highlight), sheet.ListS[0]);
            paint(context.withInk(Ink::Highlight), sheet.ListN[0]);
            paint(context.withInk(Ink::Ghost), sampleCoil("KM9", {26000, 12000}));
            DessinerBrochePrioritaire(context, sheet.ListS[3].LBr[0], sheet.ListS[3]);
            paintOrigin(context, {1200, 1200});
            paintCrosshair(context, {16400, 8000});
            DessinerMarqueVRE(context,
                              {{14400, 9600}, 0, TVREType::vreER, 1, "Broche", "non reliée"});
            LocaliserCartouche(context, sheet.folio(0), {.texts = true});
        });
    // The ghost coil hangs from its top pin, at 130 mm and 60 mm on the page.
    constexpr QRgb ghost = 0x1D4ED8;
    const QRect around(1200, 500, 200, 300);
    const QRect coil = boxOfPixels(marks.copy(around), closeTo(ghost)).translated(around.topLeft());
    EXPECT_NEAR(coil.center().x(), 1300, 3);
    EXPECT_NEAR(coil.top(), 600, 3);
    EXPECT_NEAR(coil.height(), 86, 6);
}

TEST(Gallery, ThumbnailsAndSamples)
{
    const TSchema sheet = showcase();
    const QImage thumbnails =
        exhibit("thumbnails", {900, 320}, {}, {0, 0, 900, 320}, [&](const PaintContext& context) {
            QPainter& painter = context.painter();
            paintFolioPreview(painter, {0, 0, 420, 320}, sheet, 0);
            DessinerVignetteSymbole(painter, {430, 0, 140, 140}, sampleCoil("KM1"), {},
                                    {.margins = ThumbnailStyle::Margins{1000, 250}});
            paintSymbolFitted(painter, {580, 0, 32, 32}, sampleContact("KM1"));
            DessinerApercuTrait(painter, {430, 150, 140, 40},
                                {.ColorT = clBlue, .Width = 35, .StyleL = TStyloStyle::pDashDot});
            painter.setClipRect(650, 0, 250, 320);
            const PaintContext preview(painter, {0.1, {}});
            DessinerGrille(preview, clGray, PreviewGrid::Crosses, 400);
            DessinerCroixPosition(preview, {7600, 1600}, clRed);
        });
    // The red cross at 76 mm and 16 mm of the grid, at a tenth of a pixel to the unit.
    const QRect grid(650, 0, 250, 320);
    const QRect cross =
        boxOfPixels(thumbnails.copy(grid), closeTo(qRgb(255, 0, 0))).translated(grid.topLeft());
    EXPECT_NEAR(cross.center().x(), 760, 2);
    EXPECT_NEAR(cross.center().y(), 160, 2);
}

// How fast it is painted is measured by the benchmarks' paint_folio.
TEST(Gallery, ABusyFolioStaysOnItsPage)
{
    const TSchema sheet = busySheet();
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    const QRectF page = pageRect(sheet.folio(0));
    const auto view = ViewTransform::fitting(page, screen.rect());
    paintFolio(PaintContext(painter, view, editorView()), sheet, 0);
    painter.end();
    test::saveToGallery(screen, "render_busy_folio");

    // The title block runs along the page's foot, the symbols across most of its width.
    const QRect ink = inkBox(screen);
    const QRect onScreen = view.map(page).toAlignedRect();
    EXPECT_TRUE(onScreen.adjusted(-1, -1, 1, 1).contains(ink)) << ink.x() << ", " << ink.y();
    EXPECT_GT(ink.width(), onScreen.width() / 2);
    EXPECT_GT(ink.height(), onScreen.height() / 2);
}

} // namespace quimbel
