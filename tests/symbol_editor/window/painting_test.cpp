/*
 * Paints symbols in a real window and judges the result by counting pixels of known colours, or
 * saves pictures for viewing by eye. The looks come from the global OptionSymbole, so a test
 * changes the options first, then repaints, then grabs the surface. The counting tests rely on
 * showCloseUp, which fixes zoom and scroll so that model coordinates fall on known pixels.
 */
#include "core/render/symbol/symbol_thumbnail.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"
#include "symbol_editor/options/options.h"

#include <QImage>
#include <QPainter>

namespace quimbel::plenor {

class SymbolPainting : public PlenorTest {
protected:
    /// Without snapping, at zoom 4, from the model's origin.
    void showCloseUp(TSymbole symbol)
    {
        open(std::move(symbol));
        window().ChangerAccro(0);
        window().ChangerZoom(4, false);
        window().scrollTo({0, 0});
    }
};

namespace {

// One combination of the grid options. The test copies lines to Ligne, growing to Zoom, inFront to
// Point and paper to GrillePapierMM; name only ends the picture's file name.
struct GridLook {
    const char* name;
    bool lines;
    bool paper;
    bool growing;
    bool inFront;
};

/// Filled yellow, from 10 to 30 mm each way.
TZoneDessin yellowSquare()
{
    TZoneDessin zone;
    // A millimetre is 100 model units, so 10 mm is 1000. The four corners are listed in order
    // around the square.
    zone.LPt = {{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}};
    zone.Interieur.Style = TBrushStyle::bsSolid;
    zone.Interieur.Color = clYellow;
    return zone;
}

} // namespace

TEST_F(SymbolPainting, EveryKindWithEachGridLookBesideItsThumbnail)
{
    const GridLook looks[] = {{"points", false, false, false, false},
                              {"gros_points", false, false, true, false},
                              {"lignes", true, false, false, false},
                              {"papier", true, true, false, false},
                              {"avant_plan", false, false, true, true}};
    open(showcaseSymbol());
    for (const GridLook& look : looks) {
        auto& grid = OptionSymbole.Afficher.Grille;
        grid.Ligne = look.lines;
        grid.Zoom = look.growing;
        grid.Point = look.inFront;
        OptionSymbole.GrillePapierMM = look.paper;
        window().Rafraichir();
        photograph(QString("plenor_grille_") + look.name);
    }
    QImage thumbnail(QSize(200, 150), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs a background before anything is drawn.
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    DessinerVignetteSymbole(painter, thumbnail.rect(), symbol());
    // The painter has to let go of the image before it is saved.
    painter.end();
    test::saveToGallery(thumbnail, "plenor_vignette");
}

TEST_F(SymbolPainting, TheGridInFrontCoversAFilledClosedOutline)
{
    TSymbole filled;
    filled.LZo.push_back(yellowSquare());
    filled.Origine = {0, 0};
    showCloseUp(filled);
    OptionSymbole.Couleur[ColorRole::grid] = clBlue;
    OptionSymbole.Afficher.Grille.Zoom = true;
    const auto markedInside = [this] {
        window().Rafraichir();
        const QImage picture = window().view().viewport()->grab().toImage();
        // At zoom 4 a pixel is 5 model units, so the square from 1000 to 3000 covers pixels 200 to
        // 600. Counting from 240 to 560 leaves a margin of 40 pixels on each side.
        int marked = 0;
        // Inside the outline, clear of the origin marks at its corner.
        for (int y = 240; y < 560; ++y) {
            for (int x = 240; x < 560; ++x)
                marked += picture.pixelColor(x, y) != QColor(Qt::yellow) ? 1 : 0;
        }
        return marked;
    };
    // With the grid behind, the fill hides it and the inside stays pure yellow, so a single other
    // pixel would count as a mark.
    OptionSymbole.Afficher.Grille.Point = false;
    EXPECT_EQ(markedInside(), 0);
    OptionSymbole.Afficher.Grille.Point = true;
    EXPECT_GT(markedInside(), 0);
}

TEST_F(SymbolPainting, KeysKAndWMarkTheBackgroundsAndTheExtentUntilTheNextRepaint)
{
    TSymbole backed;
    // Stored in LFs, the list of backgrounds that key K marks, and not in LZo like the filled
    // outline of the test before.
    backed.LFs.push_back(yellowSquare());
    backed.Origine = {0, 0};
    showCloseUp(backed);
    OptionSymbole.Afficher.Grille.Point = false;
    // Grabs without calling Rafraichir, which would wipe the very mark being looked for.
    const auto inked = [this](const QColor& ink) {
        const QImage picture = window().view().viewport()->grab().toImage();
        int count = 0;
        for (int y = 200; y < 600; ++y) {
            for (int x = 200; x < 600; ++x)
                count += picture.pixelColor(x, y) == ink ? 1 : 0;
        }
        return count;
    };
    const std::vector<std::pair<Qt::Key, QColor>> marks = {
        {Qt::Key_K, OptionSymbole.Couleur[ColorRole::highlight].toQColor()},
        {Qt::Key_W, QColor(Qt::red)},
    };
    for (const auto& [code, ink] : marks) {
        // Starts each key from a clean surface, so that the ink counted afterwards comes from this
        // key alone.
        window().Rafraichir();
        ASSERT_EQ(inked(ink), 0);
        key(code);
        EXPECT_GT(inked(ink), 0) << code;
        EXPECT_GT(inked(ink), 0) << code; // Repainting what lies over it keeps it.
        key(Qt::Key_Space);
        EXPECT_EQ(inked(ink), 0) << code;
    }
    EXPECT_FALSE(window().history().isModified());

    // A symbol without a background gives key K nothing to mark, and it answers with a message.
    open(sampleSymbol(), "sans_fond.xsy");
    test::expectMessage("Ce symbole ne comporte pas de fond.");
    key(Qt::Key_K);
}

} // namespace quimbel::plenor
