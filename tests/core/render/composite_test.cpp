/*
 * Builds sheets of tables, terminal strips and cables, paints them into images and compares
 * pixels, ink boxes and resolved texts with expected values. The helpers build on each other:
 * sheetOfComposites() gathers what exampleTable(), stripOfAllSigns() and addCable() make, and the
 * colour test paints the result twice, in colour and in black and white. The other tests make
 * their own small table, strip or cable, so a change to the big sheet touches the colour test
 * alone.
 */
#include "core/foundation/geometry/transform.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_placement.h"
#include "core/model/table/table_grid.h"
#include "core/model/table/table_style.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/table/table_painter.h"
#include "core/render/text_resolver.h"
#include "painted.h"
#include "showcase.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TTableau exampleTable(TPoint origin)
{
    TTableau table;
    table.Origine = origin;
    table.StyleExt.Width = 50;
    Exemple(table);
    ModifierStyleExtInt(table);
    table.Positionner();
    return table;
}

/// One terminal for each sign, then for two colours, then one of three levels.
TBornier stripOfAllSigns(TPoint origin, TOrientationHV axis, int flags)
{
    // The parentheses matter: they give twenty terminals of one level each, while braces would
    // give two terminals, of 20 levels and of 1.
    TBornier strip = test::sampleStrip(std::vector(20, 1));
    strip.OrientHV = axis;
    strip.Option.Flag = flags;
    if (axis == TOrientationHV::Hori)
        strip.Dim.Borne.Defaut.Police.Angle = 90;
    for (int index = 0; index < 18; ++index)
        strip.LBorne[index].Etage[1].Dessin = TDessinBorne(index);
    strip.LBorne[18].Etage[1].Dessin = TDessinBorne::dbCouleurOrange;
    strip.LBorne[19].InsererDesEtages(1, 2);
    strip.LBorne[0].Etage[1].PosBorne.Text = "2-C";
    return test::generated(strip, origin);
}

// Adds one cable to the sheet, named after its place in the list: W1 for the first, W2 for the
// next. The type decides the length, 1200 or 2000 units, and the notation from which the cores are
// set up.
void addCable(TSchema& sheet, TTypeDefCable type, TPoint start, TSens way)
{
    TDefCable cable;
    cable.TypeDefCable = type;
    cable.A1 = start;
    cable.A2 = start + vectorToward(way, cable.IsTypeAvecES() ? 1200 : 2000);
    cable.Repere.Text = "W" + QString::number(sheet.ListDCa.size() + 1);
    cable.Brin.Notation = cable.IsTypeAvecES() ? "1-2-3-PE" : "L-N";
    cable.Brin.Police.Haut = 200;
    cable.Champ[1].Text = "3G1,5";
    cable.Champ[1].Visible = cable.CadreChoixVisible();
    InitPlacementApresPose(cable);
    InitialiserSelonNotation(cable, true);
    // Each core of a cable without ES gets a wire through its position, square to the cable: 700
    // units to either side, so 1400 long. This loop needs the cores, so it comes after the
    // notation is applied, and it uses their positions as they are before InitPositionBrinCable.
    const TPoint reach = cable.IsHorizontal() ? TPoint{0, 700} : TPoint{700, 0};
    for (const TBrinCable& core : cable.LBrinC) {
        if (cable.IsTypeNonAvecES())
            sheet.ListF.push_back({core.Pos - reach, core.Pos + reach, 0});
    }
    InitPositionBrinCable(cable, false);
    sheet.ListDCa.push_back(cable);
}

TSchema sheetOfComposites()
{
    using enum TTypeDefCable;
    TSchema sheet = blankSheet();
    sheet.ListTab.push_back(exampleTable({17600, 2400}));
    sheet.ListB.push_back(stripOfAllSigns({1600, 3000}, TOrientationHV::Hori, fbVisVisible));
    sheet.ListB.push_back(stripOfAllSigns({2800, 6000}, TOrientationHV::Verti, 0));
    // Each type fills a column 4600 units wide with four cables, one for each direction, which
    // makes twenty in all. The one towards the left starts 2000 further right, so that it runs
    // back under the first.
    TPoint start{6400, 6400};
    for (const auto type : {tdc_simple, tdc_simple_rectangle, tdc_blinde_Ellipse,
                            tdc_blinde_Rectangle_Trait, tdc_AvecES}) {
        addCable(sheet, type, start, TSens::droite);
        addCable(sheet, type, start + TPoint{2000, 2400}, TSens::gauche);
        addCable(sheet, type, start + TPoint{1000, 5600}, TSens::bas);
        addCable(sheet, type, start + TPoint{1000, 11400}, TSens::haut);
        start.X += 4600;
    }
    return sheet;
}

// A pixel is grey only when its red, green and blue are equal, so a tint of a single level already
// counts as colour.
bool hasColouredPixels(const QImage& image)
{
    return !boxOfPixels(image, [](QRgb pixel) { return !qIsGray(pixel); }).isNull();
}

} // namespace

TEST(Composites, AreOnTheFolioAndFollowTheColourMode)
{
    TSchema sheet = sheetOfComposites();
    // The cable and the strip get colours of their own, so that the black and white check below
    // also covers colours set on single objects.
    sheet.ListDCa[0].Trait.ColorT = clRed;
    sheet.ListB[0].LBorne[0].Numero.Police.Color = clBlue;
    const QImage coloured =
        painted({3050, 2180}, {0.1, {}}, editorView(),
                [&](const PaintContext& context) { paintFolio(context, sheet, 0); });
    test::saveToGallery(coloured, "render_tables_strips_cables");
    // At 0.1 pixel to the unit this is the point (10600, 3000) of the sheet, level with the first
    // strip's origin and 9000 units to its right.
    EXPECT_EQ(coloured.pixel(1060, 300), qRgb(255, 170, 0));

    PaintOptions blackAndWhite;
    blackAndWhite.settings.ModeCouleur = TNiveauGris::ngNB;
    EXPECT_FALSE(hasColouredPixels(paintedFolio(sheet, blackAndWhite)));
}

TEST(Composites, ATablesTitleIsItsOnlyTextPass)
{
    const TTableau table = exampleTable({1000, 1000});
    const auto inkOf = [&](Pass pass) {
        return inkBox(painted({700, 300}, {}, {},
                              [&](const PaintContext& context) { paint(context, table, pass); }));
    };
    // The default view has 0.05 pixel to the unit, so the table's origin at 1000 falls on row 50.
    // The title stays above it, and the graphics may start two rows higher, as the outer width of
    // 50 units makes 2.5 pixels.
    EXPECT_LE(inkOf(Pass::Texts).bottom(), 50);
    EXPECT_GE(inkOf(Pass::Graphics).top(), 48);
    EXPECT_EQ(inkOf(Pass::Whole), inkOf(Pass::Texts) | inkOf(Pass::Graphics));
}

TEST(Composites, ConnectionPointsShowOnlyInAnEditorThatAsks)
{
    TSchema sheet = blankSheet();
    sheet.ListB.push_back(test::generated(test::sampleStrip({1})));
    for (const bool onScreen : {true, false}) {
        PaintOptions plain;
        plain.screenItems = onScreen;
        PaintOptions asking = plain;
        asking.settings.Bornier_Liaison = true;
        // The two pictures must differ on screen and be equal off it: without screen items the
        // setting has no effect.
        EXPECT_EQ(paintedFolio(sheet, asking) != paintedFolio(sheet, plain), onScreen);
    }
}

TEST(Composites, ACablesFailedLinksShowTheirErrors)
{
    // Answers each cell lookup with the same failed value, whatever link is asked for.
    struct NoWorkbook : TextResolver {
        std::optional<LinkedValue> cell(const QString&) const override
        {
            return LinkedValue{"Absent", true};
        }
    } resolver;
    PaintOptions options;
    options.resolver = &resolver;

    TDefCable cable;
    cable.Repere.Text = cable.Champ[1].Text = "#F@Nom";
    cable.Champ[2].Text = "#F#B2";
    cable.Champ[3].Text = "#1#SECTION";
    // The same link reads differently by place: the designator keeps the link before the error,
    // while the first field shows the error alone.
    EXPECT_EQ(placedDesignator(options, cable).text, "#F@Nom:Absent");
    EXPECT_EQ(placedField(options, cable, 1).text, "Absent");
    EXPECT_EQ(placedField(options, cable, 2).text, "#F#B2:Absent");
    EXPECT_EQ(placedField(options, cable, 3).text, "Erreur(Connexion base)");
    // Without a resolver the link is shown as it was typed, with no error.
    EXPECT_EQ(placedField({}, cable, 2).text, "#F#B2");
}

} // namespace quimbel
