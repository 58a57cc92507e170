/*
 * Checks how the texts of a folio turn into CAD entities: which kind of entity, at what height,
 * anchor, angle and colour, under which style name, and with which underline or overbar. The first
 * tests call the pure rules directly. The others build a one-folio schema with Sketch, wrap it in
 * a job, adjust the job's options and look at the resulting drawing through shapesOf, which picks
 * out one kind of entity. Most go through a DXF file that is written and read back; the tests that
 * measure drawn lines take the drawing straight from cadDrawingOfFolio. Folio coordinates are
 * divided by 1000 and y changes sign on the way, so {1000, 2000} lands near (1, -2).
 */
#include "core/formats/cad/cad_file.h"
#include "core/model/text/text.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_line_types.h"
#include "core/output/cad/cad_text_rules.h"
#include "core/output/cad_export_fixtures.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

#include <map>

namespace quimbel {
namespace {

using test::jobOver;
using test::scratchPath;
using test::shapesOf;

/// The folio's texts and nothing else, written to a DXF file and read back.
cad::Drawing textsWrittenAndRead(CadExportJob job, const QString& name)
{
    // With both off, a folio without content gives an empty model, as the last test shows, so the
    // entity counts below refer to what the sketch added. The job is a copy, which leaves the
    // caller's options as they were.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    ExportSchema_UnFolio(job, 0, name);
    // The export writes into the folder held by the job, so jobs passed here must be built with
    // scratchPath() as that folder. Each write is read back before the next, which lets a loop
    // reuse one file name.
    return cad::readDrawing(scratchPath(name));
}

// Style is a mask of fs flags and the angle is in degrees. The font name and colour stay at their
// defaults; the style test below expects that default name to come out as Arial.
TPolice fontOf(int style, int angle = 0)
{
    TPolice font;
    font.Haut = 250;
    font.Style = style;
    font.Angle = angle;
    return font;
}

TEST(CadTextRules, LettersWithDescendersAreTheSmallGJPAndY)
{
    // Case counts: "pompe" qualifies by its small p and "Ligne" by a g in the middle, while the
    // capitals of "JPGY" stay above the baseline.
    for (const auto& [text, found] : std::vector<std::pair<QString, bool>>{
             {"Moteur", false}, {"pompe", true}, {"JPGY", false}, {"Ligne", true}, {"", false}})
        EXPECT_EQ(ContientJambage(text), found) << text.toStdString();
}

TEST(CadTextRules, AStyleIsNamedAfterItsFontAndWhatItAdds)
{
    // The suffixes come in a fixed order, bold, italic, underline. Strike-out adds none, so a
    // struck text shares the name of the plain one.
    EXPECT_EQ(NomStyleTexte("Arial", 0), "Arial");
    EXPECT_EQ(NomStyleTexte("Arial", fsBold), "Arial_gras");
    EXPECT_EQ(NomStyleTexte("Arial", fsBold | fsItalic), "Arial_gras_italique");
    EXPECT_EQ(NomStyleTexte("Arial", fsItalic | fsUnderline), "Arial_italique_souligne");
    EXPECT_EQ(NomStyleTexte("Arial", fsStrikeOut), "Arial");
}

TEST(CadTextRules, AScriptFollowsItsTextAlignedAsTheWholeIs)
{
    // Each pair gives the reading direction and the direction towards the foot of the letters,
    // with y growing upwards. A level text has its foot at -y; one turned by 90 degrees reads
    // towards +y and has its foot at +x.
    const QPointF level(1, 0), levelDown(0, -1), upright(0, 1), uprightDown(1, 0);
    const QPointF at(10, 20);
    struct Case {
        QPointF along, down;
        cad::HAlign align;
        bool lowered;
        QPointF main, script;
    };
    // The main part is 4 long and the script 2, for a text 1 high.
    for (const Case& row : {
             // The whole is 4 + 2 = 6 long. Centred, it starts 3 before x = 10, at 7, and the
             // script follows at 7 + 4 = 11. Right aligned, it starts at 10 - 6 = 4 with the
             // script at 8, and lowering takes 0.6 of the height off y: 20 - 0.6 = 19.4. The
             // upright rows do the same along y, so there the lowering adds 0.6 to x.
             Case{level, levelDown, cad::HAlign::Left, false, {10, 20}, {14, 20}},
             Case{level, levelDown, cad::HAlign::Centre, false, {7, 20}, {11, 20}},
             Case{level, levelDown, cad::HAlign::Right, true, {4, 20}, {8, 19.4}},
             Case{upright, uprightDown, cad::HAlign::Left, false, {10, 20}, {10, 24}},
             Case{upright, uprightDown, cad::HAlign::Right, true, {10, 14}, {10.6, 18}},
         }) {
        const auto corners =
            scriptCorners({at, row.along, row.down, row.align, 1, 4, 2, row.lowered});
        EXPECT_NEAR(corners[0].x(), row.main.x(), 1e-12);
        EXPECT_NEAR(corners[0].y(), row.main.y(), 1e-12);
        EXPECT_NEAR(corners[1].x(), row.script.x(), 1e-12);
        EXPECT_NEAR(corners[1].y(), row.script.y(), 1e-12);
    }
}

TEST(CadTextExport, AFreeTextHangsFromTheTopOfItsCapitals)
{
    for (const auto& [align, expected] :
         std::vector<std::pair<int, cad::HAlign>>{{alignLeft, cad::HAlign::Left},
                                                  {alignCentre, cad::HAlign::Centre},
                                                  {alignRight, cad::HAlign::Right}}) {
        const TSchema schema =
            Sketch(1).add(TTexte(0, {1000, 2000}, "Moteur", {}, align, fontOf(0)));
        const cad::Drawing drawing = textsWrittenAndRead(jobOver(schema, scratchPath()), "t.dxf");
        const auto texts = shapesOf<cad::Text>(drawing);
        ASSERT_EQ(texts.size(), 1U);
        // A text without marks becomes a single-line entity; the multi-line kind is for wire
        // numbers, pin names and marked texts.
        EXPECT_TRUE(shapesOf<cad::MText>(drawing).empty());
        EXPECT_EQ(texts[0].hAlign, expected);
        EXPECT_EQ(texts[0].vAlign, cad::VAlign::Top);
        // 250 times 0.65 high, a fifth of that below the top of the cell.
        EXPECT_NEAR(texts[0].height, 0.1625, 1e-9);
        // The same x holds for the three alignments, because the position is the alignment point
        // and not the left end of the letters.
        EXPECT_NEAR(texts[0].position.x(), 1, 1e-9);
        // The capitals are 0.1625 high and a fifth of that is 0.0325, so the top lies at -(2 +
        // 0.0325).
        EXPECT_NEAR(texts[0].position.y(), -2.0325, 1e-9);
    }
}

TEST(CadTextExport, ATextKeepsItsAngleAndColourOnlyWhenTheOptionsSay)
{
    TPolice font = fontOf(0, 90);
    font.Color = clRed;
    const TSchema schema = Sketch(1).add(TTexte(0, {1000, 2000}, "Moteur", {}, alignLeft, font));
    for (const bool kept : {true, false}) {
        CadExportJob job = jobOver(schema, scratchPath());
        job.option.Texte.RespecterAngle = job.option.Texte.RespecterCouleur = kept;
        const cad::Drawing drawing = textsWrittenAndRead(job, "turned.dxf");
        // The model must hold exactly one entity before front() is taken, and std::get below
        // throws if that entity is not a single-line text.
        ASSERT_EQ(drawing.model().size(), 1U);
        const cad::Entity& entity = drawing.model().front();
        EXPECT_EQ(std::get<cad::Text>(entity.shape).angle, kept ? 90 : 0);
        // Without the colour option the entity gets the foreground colour rather than a fixed
        // black.
        EXPECT_EQ(entity.color, kept ? cad::Color::of(QColor(Qt::red).rgb())
                                     : cad::Color{cad::Color::Kind::Foreground});
    }
}

TEST(CadTextExport, AWireNumberIsAMultiLineTextAttachedByWhereItStands)
{
    struct Case {
        int angle;
        TSens side;
        int align;
        cad::HAlign column;
        cad::VAlign row;
    };
    // The column follows the alignment, while the row is the edge of the text that faces the
    // point. Above a level wire that is the bottom, below it the top. Turned by 90 degrees, the
    // foot of the letters points right, so a number on the left attaches by its bottom and one on
    // the right by its top. For a side along the reading direction, level gives Bottom (droite)
    // and turned gives Top (haut).
    for (const Case& row : {
             Case{0, TSens::haut, alignCentre, cad::HAlign::Centre, cad::VAlign::Bottom},
             Case{0, TSens::bas, alignLeft, cad::HAlign::Left, cad::VAlign::Top},
             Case{0, TSens::droite, alignRight, cad::HAlign::Right, cad::VAlign::Bottom},
             Case{90, TSens::gauche, alignLeft, cad::HAlign::Left, cad::VAlign::Bottom},
             Case{90, TSens::droite, alignLeft, cad::HAlign::Left, cad::VAlign::Top},
             Case{90, TSens::haut, alignRight, cad::HAlign::Right, cad::VAlign::Top},
         }) {
        const TSchema schema = Sketch(1).add(
            TNumero({4000, 4000}, 0, "L1", row.side, fontOf(0, row.angle), row.align));
        const cad::Drawing drawing = textsWrittenAndRead(jobOver(schema, scratchPath()), "n.dxf");
        const auto numbers = shapesOf<cad::MText>(drawing);
        ASSERT_EQ(numbers.size(), 1U) << row.angle << int(row.side);
        EXPECT_TRUE(shapesOf<cad::Text>(drawing).empty());
        EXPECT_EQ(numbers[0].text, "L1");
        EXPECT_EQ(numbers[0].hAlign, row.column) << row.angle << int(row.side);
        EXPECT_EQ(numbers[0].vAlign, row.row) << row.angle << int(row.side);
        EXPECT_EQ(numbers[0].angle, row.angle);
    }
}

TEST(CadTextExport, EachKindOfTextIsUnderlinedByItsOwnOption)
{
    const TSchema schema =
        Sketch(1)
            .add(TTexte(0, {2000, 2000}, "Moteur", {}, alignLeft, fontOf(fsUnderline)))
            .add(TNumero({2000, 6000}, 0, "L1", TSens::bas, fontOf(fsUnderline)));
    CadExportJob job = jobOver(schema, scratchPath());
    // CodeDeControle sets the underlined flag of the entity, Ligne draws one separate segment per
    // text and Aucun does neither. The free text obeys Souligne_TEXT and the wire number
    // Souligne_MTEXT.
    struct Case {
        TTrait oneLine, multiLine;
        bool respected;
        bool textCoded, numberCoded;
        size_t segments;
    };
    // In the fourth row both kinds use Ligne, so neither entity is flagged and two segments
    // appear. In the last row both ask for the code, but RespecterStyle is off and the underline
    // disappears altogether.
    for (const Case& row : {
             Case{TTrait::CodeDeControle, TTrait::Aucun, true, true, false, 0},
             Case{TTrait::Aucun, TTrait::CodeDeControle, true, false, true, 0},
             Case{TTrait::Aucun, TTrait::Ligne, true, false, false, 1},
             Case{TTrait::Ligne, TTrait::Ligne, true, false, false, 2},
             Case{TTrait::CodeDeControle, TTrait::CodeDeControle, false, false, false, 0},
         }) {
        // The job is shared by the rows, so each row sets all three options; one left out would
        // keep the value of the row before.
        job.option.Texte.Souligne_TEXT = row.oneLine;
        job.option.Texte.Souligne_MTEXT = row.multiLine;
        job.option.Texte.RespecterStyle = row.respected;
        const cad::Drawing drawing = textsWrittenAndRead(job, "u.dxf");
        const auto texts = shapesOf<cad::Text>(drawing);
        const auto numbers = shapesOf<cad::MText>(drawing);
        ASSERT_EQ(texts.size(), 1U);
        ASSERT_EQ(numbers.size(), 1U);
        EXPECT_EQ(texts[0].underlined, row.textCoded) << int(row.oneLine);
        EXPECT_EQ(numbers[0].underlined, row.numberCoded) << int(row.multiLine);
        EXPECT_EQ(shapesOf<cad::Line>(drawing).size(), row.segments)
            << int(row.oneLine) << int(row.multiLine);
    }
}

TEST(CadTextExport, AnUnderlineDropsBelowTheBaselineUnlessLettersReachThere)
{
    for (const auto& [shown, depth] :
         std::vector<std::pair<QString, double>>{{"Moteur", 1.2}, {"pompe", 1.3}}) {
        const TSchema schema =
            Sketch(1).add(TTexte(0, {2000, 2000}, shown, {}, alignCentre, fontOf(fsUnderline)));
        CadExportJob job = jobOver(schema, scratchPath());
        job.option.Texte.Souligne_TEXT = TTrait::Ligne;
        // This test bypasses textsWrittenAndRead, so it has to switch these off itself, or the
        // lines they add could upset the count of one.
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        const auto texts = shapesOf<cad::Text>(drawing);
        const auto lines = shapesOf<cad::Line>(drawing);
        ASSERT_EQ(texts.size(), 1U);
        ASSERT_EQ(lines.size(), 1U);
        // Measured from the top of the capitals, in text heights.
        EXPECT_NEAR(texts[0].position.y() - lines[0].from.y(), depth * texts[0].height, 1e-9);
        EXPECT_NEAR(lines[0].to.y(), lines[0].from.y(), 1e-12);
        EXPECT_NEAR((lines[0].from.x() + lines[0].to.x()) / 2, texts[0].position.x(), 1e-9)
            << "under a centred text, centred";
        // The exact length depends on the font's metrics, so this sets a lower bound. It also
        // requires the segment to run from left to right.
        EXPECT_GT(lines[0].to.x() - lines[0].from.x(), 2 * texts[0].height);
    }
}

TEST(CadTextExport, ANegatedPinNameIsBarredAsTheOptionSays)
{
    TSymbole coil = sampleCoil("KM1", {4000, 4000});
    // The name is set to a known text so that the pin's entity can be found among the coil's other
    // texts.
    coil.LBr[0].Nom = "RST";
    coil.LBr[0].Genre = TGenreBroche::negat;
    const TSchema schema = Sketch(1).add(coil);
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // Captures the job by reference, so each call replaces the bar option of the one before. It
    // returns whether the pin name is flagged as overlined, together with the lines of the whole
    // drawing.
    const auto barred = [&](TTrait bar) {
        job.option.Texte.Barre_MTEXT = bar;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        std::optional<cad::MText> name;
        for (const cad::MText& text : shapesOf<cad::MText>(drawing))
            if (text.text == "RST")
                name = text;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // lambda that returns one. The test below therefore guards the optional before reading it.
        EXPECT_TRUE(name);
        return std::pair(name && name->overlined, shapesOf<cad::Line>(drawing));
    };
    // The drawing without a bar is the baseline: the coil may bring lines of its own, so the other
    // two cases are compared with this count instead of with zero.
    const auto [noneCoded, plain] = barred(TTrait::Aucun);
    const auto [coded, withCode] = barred(TTrait::CodeDeControle);
    const auto [lineCoded, withLine] = barred(TTrait::Ligne);
    EXPECT_FALSE(noneCoded);
    EXPECT_TRUE(coded);
    EXPECT_FALSE(lineCoded);
    EXPECT_EQ(withCode.size(), plain.size()) << "the screen's bar is not drawn as well";
    ASSERT_EQ(withLine.size(), plain.size() + 1);
}

TEST(CadTextExport, TextStylesAreNamedAfterTheirFontOncePerName)
{
    TPolice shouting = fontOf(0);
    // The same font in another case. Names are lowered before comparison below, so the spelling
    // that reaches the file does not matter here.
    shouting.Nom = "ARIAL";
    const TSchema schema = Sketch(1)
                               .add(TTexte(0, {2000, 2000}, "Gras", {}, alignLeft, fontOf(fsBold)))
                               .add(TTexte(0, {2000, 3000}, "Simple", {}, alignLeft, fontOf(0)))
                               .add(TTexte(0, {2000, 4000}, "Capitales", {}, alignLeft, shouting))
                               .add(TTexte(0, {2000, 5000}, "Souligné", {}, alignLeft,
                                           fontOf(fsItalic | fsUnderline)));
    CadExportJob job = jobOver(schema, scratchPath());
    const cad::Drawing drawing = textsWrittenAndRead(job, "s.dxf");
    std::vector<QString> used;
    for (const cad::Text& text : shapesOf<cad::Text>(drawing))
        used.push_back(text.style.toLower());
    // ElementsAre also checks the order, which is that in which the texts were added to the
    // sketch.
    EXPECT_THAT(used,
                testing::ElementsAre("arial_gras", "arial", "arial", "arial_italique_souligne"));

    // Dropping the style removes the suffixes but keeps the font's name.
    job.option.Texte.RespecterStyle = false;
    const cad::Drawing plain = textsWrittenAndRead(job, "s.dxf");
    for (const cad::Text& text : shapesOf<cad::Text>(plain))
        EXPECT_EQ(text.style.toLower(), "arial");
    // RespecterStyle is still off from the step above; with the font's name dropped too, the texts
    // fall back to the standard style.
    job.option.Texte.RespecterNomPolice = false;
    for (const cad::Text& text : shapesOf<cad::Text>(textsWrittenAndRead(job, "s.dxf")))
        EXPECT_EQ(text.style.toLower(), "standard");
}

TEST(CadTextExport, AMarkedTextIsTwoMultiLineTextsSideBySide)
{
    const TSchema schema =
        Sketch(1)
            .add(TTexte(0, {2000, 2000}, "#m<E>2", {}, alignLeft, fontOf(0)))
            .add(TTexte(0, {6000, 8000}, "#U<I>1<I>2", {}, alignRight, fontOf(0, 90)));
    const cad::Drawing drawing = textsWrittenAndRead(jobOver(schema, scratchPath()), "m.dxf");
    EXPECT_TRUE(shapesOf<cad::Text>(drawing).empty());
    const auto parts = shapesOf<cad::MText>(drawing);
    // Each marked text gives its main part first and its script second, so the indices 0 and 1
    // belong to the first text, 2 and 3 to the second.
    ASSERT_EQ(parts.size(), 4U);
    EXPECT_EQ(parts[0].text, "m");
    EXPECT_EQ(parts[1].text, "2");
    EXPECT_EQ(parts[2].text, "U");
    EXPECT_EQ(parts[3].text, "1<I>2") << "only the first mark cuts";
    // Both parts are anchored top left even when the text is right aligned, because the alignment
    // is already worked into their positions.
    for (const cad::MText& part : parts) {
        EXPECT_EQ(part.hAlign, cad::HAlign::Left);
        EXPECT_EQ(part.vAlign, cad::VAlign::Top);
    }
    const double height = parts[0].height;
    EXPECT_NEAR(parts[1].height, 0.6 * height, 1e-9);
    EXPECT_NEAR(parts[0].position.x(), 2, 1e-9);
    // Same drop as for a plain text: a fifth of the height, so a height of 0.1625 gives -2.0325.
    // The superscript shares this top, and being 0.6 as high it ends above the baseline.
    EXPECT_NEAR(parts[0].position.y(), -2 - 0.2 * height, 1e-9);
    EXPECT_EQ(parts[1].position.y(), parts[0].position.y());
    EXPECT_GT(parts[1].position.x(), parts[0].position.x() + 0.5 * height);

    // Upright and right aligned: the pair ends at the alignment point, the subscript beside.
    EXPECT_EQ(parts[2].angle, 90);
    // For an upright text the foot of the letters is towards +x, so lowering the subscript moves
    // it right, by 0.6 of the main height.
    EXPECT_NEAR(parts[3].position.x() - parts[2].position.x(), 0.6 * height, 1e-9);
    EXPECT_LT(parts[2].position.y(), parts[3].position.y());
    // The anchor is where the script starts. As the pair ends at y = -8, even its second part has
    // to start below that.
    EXPECT_LT(parts[3].position.y(), -8);
}

TEST(CadTextExport, EachBlockCarriesOneAttributeDefinitionOfItsOwnTag)
{
    const TSchema schema = Sketch(1)
                               .wire({2000, 2000}, {2000, 4000})
                               .entry("U1", {2000, 4000}, {2000, 4800})
                               .wire({6000, 2000}, {6000, 4000})
                               .entry("U2", {6000, 4000}, {6000, 4800});
    CadExportJob job = jobOver(schema, scratchPath());
    // Turns each cable entry into a block of its own, numbered from 0; the wires stay outside, so
    // two entries give two blocks.
    job.option.Grouper.EntreCable = true;
    const cad::Drawing drawing = textsWrittenAndRead(job, "b.dxf");
    ASSERT_EQ(drawing.blocks.size(), 2U);
    for (const int index : {0, 1}) {
        const cad::Block& block = drawing.blocks[index];
        EXPECT_EQ(block.name, "Entrée de câble_" + QString::number(index));
        ASSERT_FALSE(block.entities.empty());
        // The definition has to come first in the block. get_if yields null for any other shape,
        // and the ASSERT stops before it is dereferenced.
        const auto* definition = std::get_if<cad::Text>(&block.entities[0].shape);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->role, cad::Text::Role::AttributeDefinition);
        EXPECT_EQ(definition->tag, "ATTDEF#" + QString::number(index));
        EXPECT_EQ(definition->text, "ATTDEF_Text");
        EXPECT_EQ(definition->height, 10);
        EXPECT_EQ(definition->position, QPointF());
        EXPECT_GT(block.entities.size(), 2U) << "the entry's own entities follow";
    }
    const auto inserts = shapesOf<cad::Insert>(drawing);
    ASSERT_EQ(inserts.size(), 2U);
    // Since the entities inside keep their place in the drawing, an insert anywhere but the origin
    // would shift the entry.
    EXPECT_EQ(inserts[0].position, QPointF()) << "the block holds drawing coordinates";
}

TEST(CadTextExport, AnEmptyFolioHoldsTheTwoFamiliesOfLineTypes)
{
    const TSchema schema = Sketch(1);
    const cad::Drawing drawing = textsWrittenAndRead(jobOver(schema, scratchPath()), "e.dxf");
    EXPECT_TRUE(drawing.model().empty());
    std::map<QString, std::vector<double>> types;
    for (const cad::LineType& type : drawing.lineTypes)
        types[type.name] = type.dashes;
    // Two prefixes times six names makes twelve line types expected even though nothing is drawn
    // with them.
    for (const QString& prefix : {thinLineTypes, wideLineTypes}) {
        for (const char* name :
             {"Continu", "Pointillé fin", "Pointillé long", "Pointillé extra long",
              "Pointillé (largeur 1 pixel)", "Pointillé axe"})
            EXPECT_TRUE(types.contains(prefix + name)) << (prefix + name).toStdString();
    }
    // A continuous type has no dashes at all. operator[] would add an empty list for an absent
    // name, so presence is left to the contains check above.
    EXPECT_TRUE(types["fil_Continu"].empty());
    const std::vector<double> axis = types["ame_Pointillé axe"];
    // Two strokes and two gaps; in DXF a positive length is a stroke and a negative one a gap,
    // here 0.24 drawn and then 0.12 left blank.
    ASSERT_EQ(axis.size(), 4U);
    EXPECT_NEAR(axis[0], 0.24, 1e-12);
    EXPECT_NEAR(axis[1], -0.12, 1e-12);
    EXPECT_NEAR(types["fil_Pointillé long"].at(1), -0.36, 1e-12);
    EXPECT_EQ(cadLineTypeName(thinLineTypes, TStyloStyle::pPointPerso), "");
}

} // namespace
} // namespace quimbel
