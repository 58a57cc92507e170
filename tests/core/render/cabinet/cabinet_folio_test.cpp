/*
 * Checks how cabinet folios are painted, by recording the shapes and texts sent to a painter and,
 * for the preview, by reading pixels of a real image. Most tests start from twoFolios, whose
 * plates and rails have colours of their own, so that inColour or pixelsOf can pick out one part.
 * Which parts appear is decided by the CabinetLayers handed to paintCabinetFolio or by the
 * switches of the preview.
 */
#include "core/model/cabinet/cabinet.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/cabinet_folio_preview.h"
#include "core/render/cabinet/cabinet_metafile_layers.h"
#include "core/render/cabinet/zone_and_table_painter.h"
#include "recorded_shapes.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using Kind = RecordedShape::Kind;

constexpr TColor railLine = TColor::rgb(0, 90, 200);
constexpr TColor plateLine = TColor::rgb(255, 0, 255);

/// Two A4 portrait folios, the second at half scale, each with a solid plate, one rail and a note.
TArmoire twoFolios()
{
    TArmoire cabinet;
    for (const double scale : {1.0, 0.5}) {
        TFolioMK& folio = cabinet.ListFo.push_back(TFolioMK());
        folio.Echelle.Facteur = scale;
        folio.InitSupport(TNatureSupport::tsTolePleine01);
        folio.Support.Color = plateLine;
        // The folio was added just above, so the last index is its own; rails and notes are tied
        // to a folio by this index.
        TRail& rail = cabinet.ListR.push_back(TRail(cabinet.folioCount() - 1));
        rail.Origine = {2000, 3000};
        rail.Style.ColorT = railLine;
        TZoneNote& note = cabinet.ListZn.push_back({});
        note.Folio = cabinet.folioCount() - 1;
        note.Pos = {5000, 5000};
        note.Note.Titre.Visible = true;
        note.Note.Titre.Text = "Réserve";
    }
    return cabinet;
}

std::vector<RecordedShape> inColour(const ShapeRecorder& painted, TColor color)
{
    std::vector<RecordedShape> found;
    for (const RecordedShape& shape : painted.shapes) {
        // Recorded shapes hold Qt colours, so the cabinet's colour is converted before the
        // comparison.
        if (shape.color == color.toQColor())
            found.push_back(shape);
    }
    return found;
}

ShapeRecorder folioPainted(const TArmoire& cabinet, int folio, const CabinetLayers& layers = {})
{
    return recorded({}, [&](const PaintContext& context) {
        paintCabinetFolio(context, cabinet, folio, layers);
    });
}

TEST(CabinetFolio, RailsTakeTheScaleOfTheirFolio)
{
    TArmoire cabinet = twoFolios();
    for (const int folio : {0, 1}) {
        const auto rails = inColour(folioPainted(cabinet, folio), railLine);
        ASSERT_EQ(rails.size(), 1U) << "only the rail of folio " << folio;
        const double scale = cabinet.EchelleFolio(folio);
        // Only the rail's size takes the scale, not its place: at 0.5 the 10000 by 3500 body
        // becomes 5000 by 1750 and still starts at (2000, 3000).
        EXPECT_EQ(rails[0].box(), QRectF(2000, 3000, 10000 * scale, 3500 * scale));
    }
    // The cabinet has folios 0 and 1; an index past the end paints nothing.
    EXPECT_TRUE(folioPainted(cabinet, 2).shapes.empty());
}

TEST(CabinetFolio, TheWindowShowsNotesAndNeitherPreviewNorMetafileDoes)
{
    const TArmoire cabinet = twoFolios();
    const auto notes = [&](const CabinetLayers& layers) {
        PaintOptions options;
        // Screen items are switched on in all three cases, so a note can be left out only by the
        // layers.
        options.screenItems = true;
        ShapeRecorder painted = recorded(options, [&](const PaintContext& context) {
            paintCabinetFolio(context, cabinet, 0, layers);
        });
        return painted.texts.size();
    };
    EXPECT_EQ(notes({}), 1U);
    EXPECT_EQ(notes({.order = cabinetPreviewOrder()}), 0U);
    EXPECT_EQ(notes(cabinetMetafileLayers({})), 0U);
}

TEST(CabinetFolio, MetafileChoicesLeaveOutThePlateAndTheBackgroundSymbols)
{
    TArmoire cabinet = twoFolios();
    TSymboleSupport& support = cabinet.folioMK(0).SymboleSupport[0];
    // The symbol brings texts while the plate brings an outline in its own colour, so the pair
    // returned by count tells the two apart.
    support.Symbole = sampleCoil("Porte", {4000, 20000}, 0);
    support.Visible = true;
    const auto count = [&](CabinetMetafileChoices choices) {
        const auto painted = folioPainted(cabinet, 0, cabinetMetafileLayers(choices));
        return std::pair(inColour(painted, plateLine).size(), painted.texts.size());
    };
    const auto all = count({});
    EXPECT_EQ(all.first, 1U);
    EXPECT_GT(all.second, 0U) << "the background symbol's fields";
    // Each choice takes away its own part and leaves the other count as it was.
    EXPECT_EQ(count({.ExportSupport = false}), std::pair(size_t(0), all.second));
    EXPECT_EQ(count({.ExportSymboleSupport = false}), std::pair(size_t(1), size_t(0)));
    // The axis is drawn in the rail's colour too, so asking for it raises the count from one shape
    // to two.
    const auto axes =
        inColour(folioPainted(cabinet, 0, cabinetMetafileLayers({.Rail_Axe = true})), railLine);
    EXPECT_EQ(axes.size(), 2U) << "the body and its axis";
}

TEST(CabinetTable, EachPassDrawsItsPart)
{
    TTableau table;
    table.DefinirTableau(2, 2, 2000, 600);
    table.Titre.Text.Text[0] = "Nomenclature";
    table.Titre.Text.Pos = {0, -600};
    const auto drawn = [&](int pass) {
        const auto painted = recorded(
            {}, [&](const PaintContext& context) { DessinerTableauMK(context, table, pass); });
        return std::pair(painted.texts.size(), painted.shapes.empty() ? "" : "cells");
    };
    // Pass 0 draws title and cells, 1 to 3 the title alone, 4 the cells alone, and 5 nothing.
    EXPECT_EQ(drawn(0), std::pair(size_t(1), "cells"));
    for (const int titleOnly : {1, 2, 3})
        EXPECT_EQ(drawn(titleOnly), std::pair(size_t(1), "")) << titleOnly;
    EXPECT_EQ(drawn(4), std::pair(size_t(0), "cells"));
    EXPECT_EQ(drawn(5), std::pair(size_t(0), ""));
    // Hiding the title empties a pass that draws only the title.
    table.Titre.Visible = false;
    EXPECT_EQ(drawn(2), std::pair(size_t(0), ""));
}

TEST(CabinetPreview, TheSheetFillsTheBoxInThePageProportions)
{
    struct Case {
        QSize box;
        TPrinterOrientation orientation;
        QSize sheet;
    };
    // The page is 210 by 297 mm, and the side that runs out first sets the size: in 300 x 300 a
    // portrait sheet is 300 x 210 / 297 = 212 wide, and in 200 x 500 it is 200 x 297 / 210 = 283
    // high.
    for (const Case& expected : {Case{{300, 300}, TPrinterOrientation::poPortrait, {212, 300}},
                                 Case{{300, 300}, TPrinterOrientation::poLandscape, {300, 212}},
                                 Case{{400, 300}, TPrinterOrientation::poPortrait, {212, 300}},
                                 Case{{200, 500}, TPrinterOrientation::poPortrait, {200, 283}},
                                 Case{{200, 500}, TPrinterOrientation::poLandscape, {200, 141}},
                                 Case{{500, 200}, TPrinterOrientation::poLandscape, {283, 200}}}) {
        TFolioMK folio;
        folio.Orientation = expected.orientation;
        // The page size is assigned after the orientation, because the sheet's proportions must
        // follow it.
        folio.AffecterDimPage();
        EXPECT_EQ(previewSheetSize(expected.box, folio), expected.sheet)
            << expected.box.width() << " x " << expected.box.height();
    }
}

QImage previewOf(const TArmoire& cabinet, TOptionApercuFolioMK shown)
{
    QImage image(300, 300, QImage::Format_RGB32);
    // Red is none of the colours looked for, so a pixel that the preview leaves unpainted cannot
    // pass for silver or white.
    image.fill(Qt::red);
    QPainter painter(&image);
    DessinerApercuFolioArmoire(painter, image.size(), cabinet, 0, shown);
    return image;
}

int pixelsOf(const QImage& image, TColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only exact matches count, so pixels blended at an edge are left out. An RGB32 image
        // returns opaque pixels, which therefore equal the rgb() of an opaque colour.
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.toQColor().rgb();
    }
    return count;
}

TEST(CabinetPreview, ASilverBoxAroundAWhiteSheetWithTheFrameCornerAtTheTopLeft)
{
    TArmoire cabinet = twoFolios();
    // The rail is moved to the frame's corner and filled, so its far edges can be found by colour.
    cabinet.ListR[0].Origine = {400, 400};
    cabinet.ListR[0].Style.ColorInt = railLine;
    const QImage preview = previewOf(cabinet, {});
    // The sheet is 212 pixels wide and starts at the left, so column 250 lies beside it in the
    // box.
    EXPECT_EQ(preview.pixel(250, 150), clSilver.toQColor().rgb());
    EXPECT_EQ(preview.pixel(100, 299), QColor(Qt::black).rgb()) << "the sheet's edge";
    EXPECT_EQ(preview.pixel(150, 150), QColor(Qt::white).rgb());
    // 212 pixels for 210 mm: the rail's 100 mm by 35 mm from the frame's corner.
    const double scale = 212 / 21000.0;
    // 10000 x 212 / 21000 is 100.95, cut to 100: column 97 is inside the rail and column 103
    // outside. Downwards 3500 gives 35, so row 32 is inside.
    EXPECT_EQ(preview.pixel(int(10000 * scale) - 3, 3), railLine.toQColor().rgb());
    EXPECT_EQ(preview.pixel(3, int(3500 * scale) - 3), railLine.toQColor().rgb());
    EXPECT_NE(preview.pixel(int(10000 * scale) + 3, 3), railLine.toQColor().rgb());
}

TEST(CabinetPreview, SwitchesHideOnlyTheirOwnPart)
{
    TArmoire cabinet = twoFolios();
    TSymboleSupport& support = cabinet.folioMK(0).SymboleSupport[0];
    support.Symbole = sampleCoil("Porte", {12000, 20000}, 0);
    support.Visible = true;
    const QImage all = previewOf(cabinet, {});
    // All five switches are off here, and the rail must still be there.
    const QImage none = previewOf(cabinet, {false, false, false, false, false});
    EXPECT_GT(pixelsOf(all, plateLine), 100);
    EXPECT_EQ(pixelsOf(none, plateLine), 0);
    EXPECT_GT(pixelsOf(none, railLine), 100) << "the folio's objects always show";

    const QImage withoutPlate = previewOf(cabinet, {.Support = false});
    EXPECT_EQ(pixelsOf(withoutPlate, plateLine), 0);
    EXPECT_NE(withoutPlate, none) << "the background symbol shows without the plate";
}

} // namespace
} // namespace quimbel
