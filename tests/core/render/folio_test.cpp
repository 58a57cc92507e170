/*
 * Paints whole folios or single objects into small images and checks them by the box of the pixels
 * that match a condition, or by the colour of one pixel. Most tests start from showcase(), or from
 * one object given to paintedAlone(), and change one option between two paintings, so that the
 * difference can come from that option alone. The last test writes a PDF instead and reads its
 * text back with an outside program.
 */
#include "core/render/folio/folio_preview.h"

#include "core/render/paint_object.h"
#include "core/render/wiring/wire_painter.h"
#include "painted.h"
#include "showcase.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QPdfWriter>
#include <QProcess>

#include <gmock/gmock.h>

#include <ranges>

namespace quimbel {
namespace {

bool isColoured(QRgb pixel)
{
    return !qIsGray(pixel);
}

// A level wire whose height falls between pixel rows: 413 units at the default 0.05 pixel to the
// unit is 20.65. It runs from about x = 10 to x = 90, so column 50 crosses it well away from its
// ends.
TFilBus redWire(int width)
{
    TFilBus wire({213, 413}, {1813, 413}, 0);
    wire.Designation = "Phase";
    wire.Width = width;
    wire.Color = clRed;
    return wire;
}

QImage paintedAlone(const TVisible& object, const PaintOptions& options = {})
{
    return painted({200, 200}, {}, options, [&](const auto& context) { paint(context, object); });
}

} // namespace

TEST(FolioPainting, BlackAndGreyModesLeaveNoColour)
{
    const TSchema sheet = showcase();
    PaintOptions options;
    EXPECT_FALSE(boxOfPixels(paintedFolio(sheet, options), isColoured).isNull());
    for (const TNiveauGris mode : {TNiveauGris::ngNB, TNiveauGris::ngNG}) {
        options.settings.ModeCouleur = mode;
        EXPECT_TRUE(boxOfPixels(paintedFolio(sheet, options), isColoured).isNull());
    }
    // The loop leaves the options in the grey mode. Pure red becomes the plain mean of its
    // channels, 255 / 3 = 85.
    EXPECT_EQ(paintedAlone(redWire(20), options).pixel(50, 21), qRgb(85, 85, 85));
}

TEST(FolioPainting, ShowsOnlyTheFolioTheKindsAndTheObjectsAskedFor)
{
    TSchema sheet = showcase();
    sheet.folios().insertNew(1, "Vide", "02", noFrame);
    EXPECT_TRUE(inkBox(paintedFolio(sheet, {}, 1)).isNull());
    EXPECT_TRUE(inkBox(paintedFolio(sheet, {}, 2)).isNull());

    PaintOptions options;
    // Of these three codes only the curves come out as a kind to paint.
    options.order.emplace(printOrder(std::array{13, 28, -1}));
    EXPECT_EQ(options.order, PaintOrder{PaintKind::Courbe});
    EXPECT_FALSE(inkBox(paintedFolio(sheet, options)).isNull());
    // Objects are left out by address, so the pointer must be to the sheet's own curve and not to
    // a copy. No ink remains, as it was the only curve painted.
    options.leftOut = {&sheet.ListDcb[0]};
    EXPECT_TRUE(inkBox(paintedFolio(sheet, options)).isNull());
}

TEST(FolioPainting, ScreenItemsNeverReachPaper)
{
    TTexte greyed(0, {400, 400}, "Brouillon", {}, alignLeft, {});
    greyed.Attribut.Valeur = TAttributTexte::atInvisible_G;
    const TZoneNote note;
    const TLogoQH missing(1000, 1000, "absente.png", 0);
    // Three unrelated types go through the same two checks by their common base: no ink with the
    // default options, some ink in the editor.
    for (const TVisible* item : std::array<const TVisible*, 3>{&greyed, &note, &missing}) {
        EXPECT_TRUE(inkBox(paintedAlone(*item)).isNull());
        EXPECT_FALSE(inkBox(paintedAlone(*item, editorView())).isNull());
    }
    // Unlike the value above, this one hides the text in the editor too.
    greyed.Attribut.Valeur = TAttributTexte::atInvisible_C;
    EXPECT_TRUE(inkBox(paintedAlone(greyed, editorView())).isNull());
}

TEST(FolioPainting, EveryKindCanBeHighlighted)
{
    TSchema sheet = showcase();
    PaintOptions options = editorView();
    options.ink = Ink::Highlight;
    for (AnyFolioList* list : sheet.folioLists()) {
        // Only the first object of each list is painted. A list with nothing on folio 0 runs no
        // check, so a kind is covered once showcase() holds one of it.
        for (const TAvecFolio* object : list->objectsOn(0) | std::views::take(1)) {
            const QImage image = painted({610, 436}, {0.02, {}}, options,
                                         [&](const auto& context) { paint(context, *object); });
            // Black, white and greys have as much green as red and never pass, so a match means
            // that the highlight was painted.
            const auto isGreen = [](QRgb pixel) { return qGreen(pixel) > qRed(pixel) + 50; };
            EXPECT_FALSE(boxOfPixels(image, isGreen).isNull()) << typeid(*object).name();
        }
    }
}

TEST(FolioPainting, SkippingWhatIsOutsideTheClipChangesNothingInIt)
{
    const TSchema sheet = showcase();
    const QImage whole = paintedFolio(sheet, editorView());
    const QImage tiled = painted(whole.size(), {}, {}, [&](const PaintContext& context) {
        constexpr int tile = 190;
        for (int x = 0; x < whole.width(); x += tile) {
            for (int y = 0; y < whole.height(); y += tile) {
                context.painter().setClipRect(x, y, tile, tile);
                // The context is made anew for each tile, after the clip is set. The tiles
                // together cover the whole image, so an object wrongly skipped in one of them
                // leaves a gap that the comparison finds.
                paintFolio(PaintContext(context.painter(), {}, editorView()), sheet, 0);
            }
        }
    });

    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        // Small differences in the shading of edges are let through: a pixel counts only when its
        // grey is more than 64 levels off.
        for (int x = 0; x < whole.width(); ++x)
            differing += std::abs(qGray(whole.pixel(x, y)) - qGray(tiled.pixel(x, y))) > 64;
    }
    EXPECT_EQ(differing, 0);
}

TEST(WirePainting, LevelLinesCoverWholePixels)
{
    // At 0.05 pixel to the unit, 20 units make one row, 35 make 1.75 and take two, and 60 make
    // three. A width of 0 still takes one row.
    for (const auto& [width, rows] : {std::pair{0, 1}, {20, 1}, {35, 2}, {60, 3}}) {
        const QImage cut = paintedAlone(redWire(width)).copy(50, 0, 1, 200);
        EXPECT_EQ(inkBox(cut).height(), rows);
        // The box of pure red equals the box of all ink, so no half-tinted row lies above or below
        // the line.
        EXPECT_EQ(boxOfPixels(cut, [](QRgb pixel) { return pixel == qRgb(255, 0, 0); }),
                  inkBox(cut));
    }
}

TEST(WirePainting, AFlaggedPrintTypeReplacesTheLooksOfItsNamesake)
{
    std::array<TCaracFil, 2> screen;
    std::array<TCaracFil, 2> print;
    // Both screen types bear the wire's name, but only the second print type has the flag "O".
    // Blue in the result shows that the first, without a flag, does not take its place.
    screen[0].Designation = screen[1].Designation = "Phase";
    print[1].Designation = "O";
    print[1].Color = clBlue;
    PaintOptions options;
    options.settings.printedWires = printedTypes(screen, print);

    TFilBus wire = redWire(20);
    EXPECT_EQ(paintedAlone(wire, options).pixel(50, 21), qRgb(0, 0, 255));
    // Names are compared with their case: "phase" finds no print type and the wire stays red.
    wire.Designation = "phase";
    EXPECT_EQ(paintedAlone(wire, options).pixel(50, 21), qRgb(255, 0, 0));
}

TEST(SymbolPainting, AHiddenPowerPinLeavesNoTrace)
{
    TSymbole symbol;
    // With the fields hidden, the pin is all that can leave ink.
    for (TChamp& field : symbol.Champ)
        field.Visible = false;
    symbol.LBr = {samplePin("14", {1000, 1000}, TSens::haut)};
    symbol.LBr[0].Genre = TGenreBroche::alim;
    EXPECT_FALSE(inkBox(paintedAlone(symbol)).isNull());
    symbol.Divers.AfficherBrocheAlim = false;
    EXPECT_TRUE(inkBox(paintedAlone(symbol)).isNull());
}

TEST(SymbolPainting, AnEmbeddedDrawingKeepsItsProportionsOnlyWhenAsked)
{
    TSymbole symbol;
    for (TChamp& field : symbol.Champ)
        field.Visible = false;
    symbol.ImageSVG = {.Present = true,
                       .Pos = {400, 400},
                       .L = 2000,
                       .H = 1000,
                       .Fichier = {},
                       .SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                              R"(<rect width="10" height="10" fill="red"/></svg>)"};
    // The frame is 100 by 50 pixels at (20, 20). The square drawing is held to 50 by 50 and
    // centred, 25 pixels in from the left; without its proportions it fills the frame.
    EXPECT_EQ(inkBox(paintedAlone(symbol)), QRect(45, 20, 50, 50));
    symbol.ImageSVG.Prop_Garder = false;
    EXPECT_EQ(inkBox(paintedAlone(symbol)), QRect(20, 20, 100, 50));

    PaintOptions grey;
    grey.settings.ModeCouleur = TNiveauGris::ngNG;
    // Red in a drawing turns grey by its weight in brightness, 0.299 x 255 = 76, and not by the
    // mean that gives 85 for a wire.
    EXPECT_EQ(paintedAlone(symbol, grey).pixel(70, 45), qRgb(76, 76, 76));
}

TEST(FolioPreview, TheSheetKeepsItsProportionsInTheTopLeftCorner)
{
    const TSchema sheet = blankSheet();
    const QImage image = painted({400, 210}, {}, {}, [&](const PaintContext& context) {
        paintFolioPreview(context.painter(), {0, 0, 400, 210}, sheet, 0);
    });
    // An A4 sheet on its side, 297 by 210, fills the full height, and the 103 columns to its right
    // keep the background grey.
    EXPECT_EQ(boxOfPixels(image, [](QRgb pixel) { return pixel != qRgb(192, 192, 192); }),
              QRect(0, 0, 297, 210));
}

TEST(FolioPainting, TextStaysTextInAPdf)
{
    const TSchema sheet = showcase();
    const QString path = test::galleryPath("render_showcase.pdf");
    {
        // The inner block ends the painter and then the writer, which completes the file before
        // the reader opens it.
        QPdfWriter writer(path);
        writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Landscape, {}});
        QPainter painter(&writer);
        const auto view = ViewTransform::fitting(pageRect(sheet.folio(0)), painter.window());
        paintFolio(PaintContext(painter, view), sheet, 0);
    }
    QProcess reader;
    reader.start("pdftotext", {path, "-"});
    // This also fails when pdftotext cannot be started, so the program must be installed where the
    // tests run.
    ASSERT_TRUE(reader.waitForFinished());
    const std::string text = reader.readAllStandardOutput().toStdString();
    EXPECT_THAT(text, testing::HasSubstr("Démarrage direct"));
    EXPECT_THAT(text, testing::HasSubstr("KA2"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("Encadré")));
}

} // namespace quimbel
