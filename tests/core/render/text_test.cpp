/*
 * Checks where texts, cross-reference tables and folio references are placed, and what wording
 * they show. Most tests ask the layout functions, such as placedText() and
 * layOutCrossReferences(), for anchors and strings and compare exact values. Others paint: onto a
 * picture, where inkBox() finds the marks, or into a recorder, from which strokesOf() reads the
 * straight lines back in sheet units. The resolver and the document reach the painter as plain
 * pointers in the options, so the tests keep both alive in local variables.
 */
#include "core/render/drawing/text_painter.h"

#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/render/symbol/cross_reference_painter.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "painted.h"
#include "showcase.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TTexte textAt(TPoint anchor, const QString& text, int angle = 0, int align = alignLeft)
{
    return {0, anchor, text, {}, align, {.Haut = 400, .Angle = angle, .Color = clBlue}};
}

// Stands in for a workbook with a single filled cell. Links are compared whole, with their leading
// "#", and any other link comes back as an error text with its flag set.
class OneCellWorkbook : public TextResolver {
public:
    std::optional<LinkedValue> cell(const QString& link) const override
    {
        if (link == known)
            return LinkedValue{"400 V"};
        return LinkedValue{"Erreur XLS(Case absente)", true};
    }

    const QString known = "#A1";
};

} // namespace

TEST(TextPainting, TheBoxThatIsHitIsWhereTheInkIs)
{
    // At a tenth of a pixel per unit the anchor falls at (300, 300), the middle of the picture,
    // which leaves room for the text at each angle and alignment.
    const ViewTransform view{0.1, {}};
    for (const char* wording : {"HIGH", "#HH<E>22"}) {
        for (const int angle : {0, 90, 30, 270}) {
            for (const int align : {alignLeft, alignCentre, alignRight}) {
                SCOPED_TRACE(testing::Message() << wording << ' ' << angle << ' ' << align);
                const TTexte text = textAt({3000, 3000}, wording, angle, align);
                const QRectF ink = inkBox(painted(
                    {600, 600}, view, {}, [&](const auto& context) { paint(context, text); }));
                const PlacedText placed = placedText({}, text);
                const QRectF box = view.map(placed.corners().boundingRect());
                EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink));
                // The inner margin is much wider than the outer one because glyphs do not fill
                // their box, and at 30 degrees the corners of the bounding box hold no ink.
                EXPECT_TRUE(ink.contains(box.adjusted(14, 14, -14, -14)));

                // The hit test works in sheet units, so the middle of the ink is mapped back. The
                // point that must miss lies 1500 units, or 150 pixels, away on both axes.
                const QPoint middle = view.unmap(ink.center()).toPoint();
                EXPECT_TRUE(placed.contains({middle.x(), middle.y()}));
                EXPECT_FALSE(placed.contains({middle.x() + 1500, middle.y() + 1500}));
            }
        }
    }
}

TEST(TextPainting, AnUnderlineRunsUnderTheTextAtAnyDensity)
{
    // Blanks leave no ink of their own, so whatever inkBox() finds is the underline.
    TTexte blanks = textAt({1000, 1000}, "          ");
    blanks.Police.Style = fsUnderline;
    for (const int density : {1, 2}) {
        QImage screen(400, 400, QImage::Format_RGB32);
        // The ratio has to be set before the painter is opened on the picture. inkBox() counts
        // real pixels, so the expected figures grow with the density.
        screen.setDevicePixelRatio(density);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        paint(PaintContext(painter, {}), blanks);
        const QRect line = inkBox(screen);
        EXPECT_NEAR(line.top(), 68 * density, 1);
        EXPECT_NEAR(line.width(), 50 * density, 3);
    }
}

TEST(TextPainting, MarksSplitOffAScriptOnlyInLevelAndUprightTexts)
{
    const PlacedText raised = placedText({}, textAt({}, "#mm<E>2"));
    EXPECT_EQ(raised.text + '|' + raised.script, "mm|2");
    EXPECT_FALSE(raised.lowered);
    EXPECT_TRUE(placedText({}, textAt({}, "#U<I>max", 90)).lowered);
    // At 45 degrees nothing is split off, and both the leading "#" and the mark stay in the text.
    EXPECT_EQ(placedText({}, textAt({}, "#mm<E>2", 45)).text, "#mm<E>2");
}

TEST(TextPainting, LinksShowTheirValueOrTheirErrorInRed)
{
    const OneCellWorkbook workbook;
    PaintOptions linked;
    linked.resolver = &workbook;
    // Without a resolver a workbook link is shown as it was typed.
    EXPECT_EQ(placedText({}, textAt({}, workbook.known)).text, workbook.known);
    EXPECT_EQ(placedText(linked, textAt({}, workbook.known)).text, "400 V");

    const PlacedText missing = placedText(linked, textAt({}, "#B2"));
    EXPECT_EQ(missing.text, "#B2:Erreur XLS(Case absente)");
    EXPECT_EQ(missing.font.Color, clRed);
    // A link of this other form shows an error even without a resolver, where the workbook link
    // above stays plain.
    EXPECT_EQ(placedField({}, sampleCoil("#3#Marque"), 1).text, "#3#Marque:Erreur(Connexion base)");
}

TEST(TextPainting, AFieldShowsItsPresentValue)
{
    const TSchema sheet = blankSheet();
    TTexte field = textAt({}, "stale");
    field.IndexChamp = 6;
    PaintOptions options;
    options.document = &sheet;
    // The stored "stale" counts for nothing once a document is given: field 6 is read from the
    // sheet, which blankSheet() names "Commande".
    EXPECT_EQ(placedText(options, field).text, "Commande");
}

TEST(TextPainting, AStoredFolioNumberStandsWhenTheOrderIsAnotherDocuments)
{
    const TSchema sheet = blankSheet();
    PaintOptions options;
    options.document = &sheet;
    // The flag keeps the stored wording for the codes in the loop, although a document is there to
    // answer. Field 6 below is still looked up.
    options.storedFolioNumbers = true;
    for (const int code : {0, 2, 3, 5}) {
        TTexte field = textAt({}, "17");
        field.IndexChamp = code;
        EXPECT_EQ(placedText(options, field).text, "17") << code;
    }
    TTexte name = textAt({}, "stale");
    name.IndexChamp = 6;
    EXPECT_EQ(placedText(options, name).text, "Commande") << "other fields keep their value";
}

TEST(CrossReferences, OpenContactsGoLeftAndClosedOnesRight)
{
    TSymbole coil = sampleCoil("KM1");
    coil.RefCroise.Tableau.Pos = {1000, 2000};
    // One entry with a plain position, one marked free and one that carries two contacts of its
    // own.
    coil.LRe.resize(3);
    coil.LRe[0].Esclave.Position = "a";
    coil.LRe[1].Libre = true;
    coil.LRe[2].Contacts = {
        true, {{TPosRefCroise::pNC, "21", 0, "b"}, {TPosRefCroise::pNO, "13", 0, "c"}}};
    // The layout is worked out afresh at each call, so the lines below may change the coil and ask
    // again.
    const auto shown = [&] {
        QStringList cells;
        for (const PlacedText& text : layOutCrossReferences({}, coil).texts)
            cells << QString("%1 %2,%3").arg(text.text).arg(text.anchor.x()).arg(text.anchor.y());
        return cells.join("; ");
    };

    // Each column counts its own rows, 200 apart below the header and 100 to either side of the
    // axis. The free entry takes no row: "b" is the first closed contact and stands level with
    // "a", while "c" is the second open one and goes to 2400.
    EXPECT_EQ(shown(), "NO 900,2000; NC 1100,2000; a 900,2200; b 1100,2200; c 900,2400");
    // The box holds the header and two rows, 3 * 200 = 600 high, and reaches 1000 to either side
    // of the axis.
    EXPECT_EQ(layOutCrossReferences({}, coil).box, QRectF(0, 2000, 2000, 600));
    coil.RefCroise.Affichage = TAffRefCroise::aListe;
    // A list has no header and a single column, in the order of the entries.
    EXPECT_EQ(shown(), "a 1000,2000; b 1000,2200; c 1000,2400");

    coil.RefCroise.Affichage = TAffRefCroise::aCroix;
    // Erasing the first two entries moves the one with two contacts to index 0. Once it is free it
    // shows nothing, until Afficher brings out the contacts' own numbers, "21" on the closed side
    // and "13" on the open side.
    coil.LRe.erase(coil.LRe.begin(), coil.LRe.begin() + 2);
    coil.LRe[0].Libre = true;
    EXPECT_EQ(shown(), "");
    coil.RefCroise.Contact.Afficher = true;
    EXPECT_EQ(shown(), "NO 900,2000; NC 1100,2000; 21 1100,2200; 13 900,2200");
}

/// The straight strokes that a painter leaves, in sheet units.
std::vector<QLineF> strokesOf(auto&& draw)
{
    // The recorder counts one unit for twenty of the sheet's, upwards.
    constexpr double sheetUnitsPerRecorded = 20;
    cad::DrawingRecorder recorder({3000, 3000});
    QPainter painter(&recorder);
    draw(PaintContext(painter, {}, {}));
    // The painter has to finish before the recorded drawing is read.
    painter.end();
    const auto onSheet = [](QPointF point) {
        return QPointF(point.x(), -point.y()) * sheetUnitsPerRecorded;
    };
    std::vector<QLineF> strokes;
    for (const cad::Entity& entity : recorder.drawing().model()) {
        const auto* line = std::get_if<cad::Polyline>(&entity.shape);
        // A polyline of n points gives n - 1 strokes, kept in the direction in which they were
        // drawn. Entities of other shapes give a null pointer and are passed over.
        for (size_t i = 1; line && i < line->vertices.size(); ++i)
            strokes.emplace_back(onSheet(line->vertices[i - 1].point),
                                 onSheet(line->vertices[i].point));
    }
    return strokes;
}

TEST(CrossReferences, TheAxisRunsDownTheMiddleOfTheHeaderLine)
{
    TSymbole coil = sampleCoil("KM1");
    TTabSymbole& table = coil.RefCroise.Tableau;
    table.Pos = {1000, 2000};
    table.Police.Haut = 200;
    table.nbX = 5;
    // The two open contacts make the left column the longer one, so the table is a header and two
    // rows deep: 2000 + 3 * 200 = 2600.
    for (const auto rest : {TPosRefCroise::pNO, TPosRefCroise::pNC, TPosRefCroise::pNO})
        coil.LRe.emplace_back().Esclave = {.Position = "( 02 - C )", .TypNoNc = rest};

    // Direction does not matter here: a line matches with its ends either way round, to within a
    // hundredth of a unit.
    const auto near = [](const QLineF& line, const QLineF& expected) {
        return (QLineF(line.p1(), expected.p1()).length() < 0.01 &&
                QLineF(line.p2(), expected.p2()).length() < 0.01) ||
               (QLineF(line.p1(), expected.p2()).length() < 0.01 &&
                QLineF(line.p2(), expected.p1()).length() < 0.01);
    };
    const auto has = [&](const std::vector<QLineF>& strokes, QLineF expected) {
        return std::ranges::any_of(strokes,
                                   [&](const QLineF& line) { return near(line, expected); });
    };
    // Three rows of 200 under the top of the axis, the header line a row down, five rows either
    // side.
    const QLineF axis({1000, 2000}, {1000, 2600});
    const QLineF header({0, 2200}, {2000, 2200});
    for (const TAffRefCroise form : {TAffRefCroise::aCroix, TAffRefCroise::aTableau}) {
        SCOPED_TRACE(int(form));
        coil.RefCroise.Affichage = form;
        const std::vector<QLineF> strokes = strokesOf(
            [&](const PaintContext& context) { DessinerRefCroiseSymbole(context, coil); });
        EXPECT_TRUE(has(strokes, axis));
        EXPECT_TRUE(has(strokes, header));
        // Both forms share the axis and the header line; only aTableau adds the frame, so for
        // aCroix these lines must be absent.
        EXPECT_EQ(has(strokes, QLineF({0, 2000}, {2000, 2000})), form == TAffRefCroise::aTableau)
            << "the top of the frame";
        EXPECT_EQ(has(strokes, QLineF({0, 2600}, {2000, 2600})), form == TAffRefCroise::aTableau)
            << "the bottom of the frame";
    }
}

TEST(CrossReferences, APatternedFrameRunsRoundFromItsTopLeftCornerDownwards)
{
    TSymbole coil = sampleCoil("KM1");
    TTabSymbole& table = coil.RefCroise.Tableau;
    table.Pos = {1000, 2000};
    table.Police.Haut = 200;
    table.nbX = 5;
    // A patterned line is recorded as separate dashes, and their direction shows which way round
    // the frame was drawn.
    table.Trait.StyleL = TStyloStyle::pPoint2;
    coil.RefCroise.Affichage = TAffRefCroise::aTableau;
    for (const auto rest : {TPosRefCroise::pNO, TPosRefCroise::pNC, TPosRefCroise::pNO})
        coil.LRe.emplace_back().Esclave = {.Position = "( 02 - C )", .TypNoNc = rest};

    struct Side {
        const char* name;
        bool vertical;
        double at;
        QPointF way;
    };
    // The sides in drawing order: down the left, along the bottom to the right, up the right and
    // back along the top.
    const Side sides[] = {{"left", true, 0, {0, 1}},
                          {"bottom", false, 2600, {1, 0}},
                          {"right", true, 2000, {0, -1}},
                          {"top", false, 2000, {-1, 0}}};
    const std::vector<QLineF> strokes =
        strokesOf([&](const PaintContext& context) { DessinerRefCroiseSymbole(context, coil); });
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        int dashes = 0;
        for (const QLineF& stroke : strokes) {
            const double from = side.vertical ? stroke.x1() : stroke.y1();
            const double to = side.vertical ? stroke.x2() : stroke.y2();
            // A stroke belongs to the side only if both its ends lie on it, which leaves out the
            // axis and the header line.
            if (std::abs(from - side.at) > 0.01 || std::abs(to - side.at) > 0.01)
                continue;
            ++dashes;
            const QPointF run = stroke.p2() - stroke.p1();
            EXPECT_GT(QPointF::dotProduct(run, side.way), 0);
        }
        // Without this count, a side with no strokes at all would pass the loop unnoticed.
        EXPECT_GT(dashes, 1);
    }
}

TEST(FolioReferences, TextsStandBeyondTheDart)
{
    struct Case {
        int end;
        TSens side;
        int angle;
        QPointF anchor;
        int align;
    };
    // The same side means opposite places at the two ends when it is horizontal: droite puts a
    // level text at +500 for end 1 and at -500 for end 2. Vertical sides are not mirrored.
    const Case cases[] = {
        {1, TSens::haut, 0, {0, -800}, alignCentre},
        {1, TSens::haut, 90, {-150, -500}, alignLeft},
        {1, TSens::droite, 0, {500, -150}, alignLeft},
        {1, TSens::gauche, 90, {-800, 0}, alignCentre},
        {2, TSens::bas, 90, {-150, 500}, alignRight},
        {2, TSens::droite, 0, {-500, -150}, alignRight},
        {2, TSens::droite, 90, {-950, 0}, alignCentre},
        {2, TSens::gauche, 0, {500, -150}, alignLeft},
    };
    // Must stay a reference into the array, since the messages subtract the array's start from its
    // address to print the row number.
    for (const Case& wanted : cases) {
        TRenvoiFolio reference;
        reference.Police.Angle = wanted.angle;
        reference.R[wanted.end].Sens = wanted.side;
        const PlacedText text = placedText({}, reference, wanted.end);
        EXPECT_EQ(text.anchor, wanted.anchor) << &wanted - cases;
        EXPECT_EQ(text.align, wanted.align) << &wanted - cases;
    }
}

} // namespace quimbel
