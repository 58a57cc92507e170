/*
 * Checks how a CAD drawing lies behind a folio: which layers show, where and how large, and what
 * happens when it cannot be shown. The first tests write a small plan to a scratch DXF file, point
 * the folio's record at it, paint that background alone and measure the box of its ink. The later
 * ones take drawings from a library installed at a fixed path, first a sample that is painted on
 * the folio and then every DXF file found, so they fail where that library is absent.
 */
#include "core/model/folio/cad_background.h"

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/flat/flat_painter.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/model/folio/folio.h"
#include "core/render/folio/cad_background_painter.h"
#include "painted.h"
#include "showcase.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <gmock/gmock.h>
#include <iostream>

namespace quimbel {
namespace {

/// A red diagonal of 500 × 300 units and a blue one, whose layer is hidden.
TSchema schematicOverAPlan()
{
    cad::Drawing plan;
    plan.model() = {{cad::Line{{100, 100}, {600, 400}}, "Murs", cad::Color::of(0xFF0000)},
                    {cad::Line{{100, 400}, {600, 100}}, "Cotes", cad::Color::of(0x0000FF)}};
    TSchema schematic = showcase();
    TDxfDwgArrierePlan& record = schematic.folio(0).DxfDwgAP;
    // This assignment replaces the whole record, so the layer list has to be filled in after it.
    record = {.Visible = true, .Fichier = test::scratchPath("plan.dxf")};
    record.CalqueVisible.Liste = QStringList{"Murs"};
    cad::writeDrawing(plan, record.Fichier, cad::Format::Dxf);
    return schematic;
}

QImage paintedBackground(const TSchema& schematic, PaintOptions options = {})
{
    // With one kind in the painting order, all ink in the picture comes from the background, which
    // lets the tests measure it by its box.
    options.order = {PaintKind::DxfDwgAP};
    return paintedFolio(schematic, options);
}

TEST(CadBackground, ShowsItsChosenLayersWhereTheRecordSays)
{
    TSchema schematic = schematicOverAPlan();
    TFolio& folio = schematic.folio(0);
    const QPointF origin = toPointF(folio.PosOrigineCadreHG());
    // The lambda paints anew at each call and holds the schematic by reference, so it sees the
    // changes made through `folio` in between.
    const auto expectAt = [&](QPointF corner, QSizeF size) {
        const QRectF ink = inkBox(paintedBackground(schematic));
        const QRectF expected = ViewTransform().map(QRectF(corner, size));
        EXPECT_LT((ink.topLeft() - expected.topLeft()).manhattanLength(), 4);
        EXPECT_LT((ink.bottomRight() - expected.bottomRight()).manhattanLength(), 4);
    };
    // A unit of the plan takes 20 on the folio: 500 × 20 = 10000 and 300 × 20 = 6000.
    expectAt(origin, {10000, 6000});
    // The comparison is strict, so white paper, with blue equal to red, does not count, nor do the
    // pale edges of a red line.
    const auto isBlue = [](QRgb pixel) { return qBlue(pixel) > qRed(pixel); };
    EXPECT_TRUE(boxOfPixels(paintedBackground(schematic), isBlue).isEmpty());

    folio.DxfDwgAP.Situation = TSituationSupport::ssFixeXY;
    folio.DxfDwgAP.X = 1000;
    expectAt(origin + QPointF(1000, 0), {10000, 6000});
    folio.DxfDwgAP.Situation = TSituationSupport::ssCentre;
    folio.DxfDwgAP.Zoom = 2;
    // X is still 1000 but no longer counts. Zoom 2 doubles the size to 20000 × 12000, and half of
    // that is taken from the folio's centre to find the corner.
    expectAt(toPointF(folio.Centre()) - QPointF(10000, 6000), {20000, 12000});
    folio.DxfDwgAP.Visible = false;
    EXPECT_TRUE(inkBox(paintedBackground(schematic)).isEmpty());
}

TEST(CadBackground, IsReadOnceAndExplainedOnScreenOnlyWhenItCannotShow)
{
    TSchema schematic = schematicOverAPlan();
    TDxfDwgArrierePlan& record = schematic.folio(0).DxfDwgAP;
    const auto first = loadCadBackground(record.Fichier);
    // Equal pointers mean that the drawing already loaded is handed out again, not a second copy
    // of it.
    EXPECT_EQ(visibleCadBackground(record), first);

    // The plan would now be 500 × 20 × 1e6 = 1e10 wide. The ink expected in its place is a message
    // centred across the picture.
    record.Zoom = 1e6;
    const QImage oversized = paintedBackground(schematic, editorView());
    test::saveToGallery(oversized, "cad-background-oversized");
    EXPECT_NEAR(inkBox(oversized).center().x(), oversized.width() / 2, 10);

    // Changing the file must also put an end to the drawing loaded from it before; the result is
    // then null, not an exception.
    writeFileAtomically(record.Fichier, "abc");
    EXPECT_EQ(visibleCadBackground(record), nullptr);
    EXPECT_FALSE(inkBox(paintedBackground(schematic, editorView())).isEmpty());
    EXPECT_TRUE(inkBox(paintedBackground(schematic)).isEmpty());
}

TEST(CadBackground, ThirdPartyDrawingsShow)
{
    TSchema schematic = showcase();
    TDxfDwgArrierePlan& record = schematic.folio(0).DxfDwgAP;
    QDirIterator files("/usr/share/librecad/library", {"*.dxf"}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    // A directory is listed in no fixed order, so sorting keeps the sample the same from run to
    // run.
    paths.sort();
    ASSERT_FALSE(paths.isEmpty());
    for (qsizetype i = 0; i < paths.size(); i += paths.size() / 5) {
        const auto background = loadCadBackground(paths[i]);
        const QSizeF size = background->sizeAt(1);
        // The zoom brings the longer side to 180: a drawing that measures 90 × 60 at zoom 1 gets
        // zoom 2.
        record = {.Visible = true,
                  .Fichier = paths[i],
                  .Zoom = 180 / std::max(size.width(), size.height())};
        record.CalqueVisible.Liste = background->drawing.layerNames();
        const QImage picture = paintedBackground(schematic);
        test::saveToGallery(picture, "cad-background-" + QFileInfo(paths[i]).baseName());
        // It fills the place that its extents take on the folio, at the size that its zoom asks.
        constexpr int lineWidth = 3;
        const QRect place = ViewTransform().map(background->placeOn(schematic.folio(0))).toRect();
        const QRect ink = inkBox(picture);
        // Strokes have a width of their own and may reach a few dots past the extents, hence the
        // margin.
        EXPECT_TRUE(place.adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth).contains(ink))
            << qPrintable(paths[i]);
        EXPECT_GT(std::max(ink.width(), ink.height()),
                  0.9 * std::max(place.width(), place.height()))
            << qPrintable(paths[i]);
    }
}

/// Every drawing of a library of another program loads, or fails with an Error that names it;
/// none may crash, hang or take the time of a user's patience.
TEST(CadBackground, EveryThirdPartyDrawingLoadsOrIsExplained)
{
    // Far above what any drawing takes, far below a hang: a bound on patience, not a speed.
    const qint64 patienceMilliseconds = test::budgetMs(2000);
    QDirIterator files("/usr/share/librecad", {"*.dxf", "*.DXF"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int loaded = 0, refused = 0;
    QElapsedTimer clock;
    while (files.hasNext()) {
        const QString path = files.next();
        // The clock starts again for each file, so the limit holds for loading and painting one
        // drawing, or for refusing it.
        clock.start();
        try {
            const auto background = loadCadBackground(path);
            const QRectF& extents = background->flat.extents;
            // A drawing without width or height, such as a single level line, is not painted but
            // still counts as loaded.
            if (extents.width() > 0 && extents.height() > 0) {
                QImage picture(128, 128, QImage::Format_RGB32);
                QPainter painter(&picture);
                cad::paintFlat(painter, background->flat,
                               cad::mappingOf(extents, QRectF(picture.rect())));
            }
            ++loaded;
        } catch (const Error& error) {
            // Only an Error is an accepted refusal. An exception of another type leaves the loop
            // and fails the test.
            EXPECT_TRUE(error.message().contains(QFileInfo(path).fileName())) << qPrintable(path);
            ++refused;
        }
        EXPECT_LT(clock.elapsed(), patienceMilliseconds) << qPrintable(path);
    }
    // Without a least number, a run that found few files or refused nearly all would pass.
    EXPECT_GT(loaded, 1000);
    std::cout << loaded << " drawings loaded, " << refused << " refused\n";
}

} // namespace
} // namespace quimbel
