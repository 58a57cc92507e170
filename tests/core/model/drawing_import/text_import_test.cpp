/*
 * Checks where drawing texts land on the folio and with what size, angle and font. importTexts()
 * sets the scales, switches the harvest on and converts layout 0 into a new schematic, returned
 * with the harvest. Tests compare the placed texts in ListT, and the last one also looks at the
 * harvested records and missing fonts.
 */
#include "core/formats/cad/drawing.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/schematic/schematic.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

cad::Text textAt(QPointF position, cad::HAlign h = cad::HAlign::Left,
                 cad::VAlign v = cad::VAlign::Baseline)
{
    cad::Text text;
    text.text = "K1";
    // The first point differs from the other two, so a result shows which of them was used.
    text.first = {1, 1};
    text.position = text.end = position;
    text.height = 2.5;
    text.hAlign = h;
    text.vAlign = v;
    return text;
}

struct ImportedTexts {
    TSchema schematic;
    TextHarvest texts;
};

ImportedTexts importTexts(cad::Drawing drawing, DrawingImportSettings settings = {})
{
    // Both scales are set after the caller's settings arrive, so a test can't change them:
    // positions are multiplied by 100 and heights by 50.
    settings.CoefD = 100;
    settings.CoefT = 50;
    ImportedTexts result;
    result.texts.generate = true;
    DrawingImporter importer(drawing, settings, result.schematic, 0);
    importer.harvestTexts(result.texts, "/plans/plan.dxf");
    importer.importLayout(0);
    return result;
}

cad::Drawing textDrawing(std::vector<cad::Entity> entities)
{
    cad::Drawing drawing;
    drawing.model() = std::move(entities);
    return drawing;
}

TEST(TextImport, PlaceAlignmentAndHeightFollowTheDrawing)
{
    const struct {
        cad::HAlign h;
        cad::VAlign v;
        TPoint position;
        int alignment;
    } cases[] = {
        {cad::HAlign::Left, cad::VAlign::Baseline, {1000, -2000}, alignLeft},
        {cad::HAlign::Centre, cad::VAlign::Baseline, {1000, -2000}, alignCentre},
        {cad::HAlign::Right, cad::VAlign::Bottom, {1000, -2125}, alignRight},
        {cad::HAlign::Left, cad::VAlign::Middle, {1000, -2062}, alignLeft},
        {cad::HAlign::Fit, cad::VAlign::Top, {1000, -1875}, alignLeft},
    };
    for (const auto& sample : cases) {
        const ImportedTexts imported =
            importTexts(textDrawing({{textAt({10, 20}, sample.h, sample.v)}}));
        ASSERT_EQ(imported.schematic.ListT.size(), 1);
        const TTexte& text = imported.schematic.ListT[0];
        EXPECT_EQ(text.Pos, sample.position) << int(sample.h) << int(sample.v);
        EXPECT_EQ(text.AlignH, sample.alignment);
        EXPECT_EQ(text.Police.Haut, 125);
        EXPECT_EQ(text.Text[0], "K1");
    }
}

TEST(TextImport, ForcingTheFirstPointIgnoresTheAlignment)
{
    DrawingImportSettings settings;
    settings.forceFirstPoint = true;
    const ImportedTexts imported =
        importTexts(textDrawing({{textAt({10, 20}, cad::HAlign::Centre)}}), settings);
    // This is the first point (1, 1) times 100 with Y turned; the point (10, 20) plays no part.
    EXPECT_EQ(imported.schematic.ListT[0].Pos, (TPoint{100, -100}));
}

TEST(TextImport, BlocksTurnTextsAndScaleThemOnlyWithTheResolvedSize)
{
    cad::Drawing drawing;
    cad::Text turned = textAt({0, 0});
    turned.angle = 30;
    drawing.blocks.push_back({"B", {}, {{turned}}});
    cad::Insert insert{"B", {0, 0}};
    insert.angle = 45;
    insert.xScale = insert.yScale = 2;
    // The block comes first, so its text is ListT[0]; the plain text after it shows that nothing
    // of the insert carries over.
    drawing.model() = {{insert}, {textAt({0, 0})}};

    const ImportedTexts resolved = importTexts(drawing);
    ASSERT_EQ(resolved.schematic.ListT.size(), 2);
    // The angle of the text and that of the insert add up, 30 + 45 = 75, and the height is 2.5 ×
    // 50 × 2 = 250.
    EXPECT_EQ(resolved.schematic.ListT[0].Police.Angle, 75);
    EXPECT_EQ(resolved.schematic.ListT[0].Police.Haut, 250);
    EXPECT_EQ(resolved.schematic.ListT[1].Police.Angle, 0);

    DrawingImportSettings plain;
    plain.resolvedTextSize = false;
    // Without the resolved size the insert's scale of 2 is left out of the height.
    EXPECT_EQ(importTexts(drawing, plain).schematic.ListT[0].Police.Haut, 125);
}

TEST(TextImport, BlockTextsMoveByTheOffsetOfTheirDirection)
{
    cad::Drawing drawing;
    cad::Text upright = textAt({0, 0});
    upright.angle = 90;
    drawing.blocks.push_back({"B", {}, {{textAt({0, 0})}, {upright}}});
    drawing.model() = {{cad::Insert{"B", {0, 0}}}, {textAt({0, 0})}};
    DrawingImportSettings settings;
    // Both offsets are in schematic units and are added after scaling. DepTH moves level texts and
    // DepTV upright ones, but only those that come from a block, so the third text stays at (0,
    // 0).
    settings.DepTH = {200, -150};
    settings.DepTV = {-50, 10};
    const ImportedTexts imported = importTexts(drawing, settings);
    ASSERT_EQ(imported.schematic.ListT.size(), 3);
    EXPECT_EQ(imported.schematic.ListT[0].Pos, (TPoint{200, -150}));
    EXPECT_EQ(imported.schematic.ListT[1].Pos, (TPoint{-50, 10}));
    EXPECT_EQ(imported.schematic.ListT[2].Pos, (TPoint{0, 0}));
}

TEST(TextImport, BlankTextsGiveNothingAndMissingFontsAreListedOnce)
{
    cad::Drawing drawing;
    // The style has only a shape font file to offer, which is what calls for the replacement font.
    drawing.textStyles = {{"S", {}, "romans.shx"}};
    cad::Text blank = textAt({0, 0});
    blank.text = "   ";
    cad::Text shaped = textAt({0, 0});
    shaped.style = "S";
    drawing.model() = {{blank}, {shaped}, {shaped}};
    DrawingImportSettings settings;
    settings.replacementFont = "Liberation Sans";
    const ImportedTexts imported = importTexts(drawing, settings);
    // The text made of spaces is dropped, so index 0 is the first shaped text.
    ASSERT_EQ(imported.schematic.ListT.size(), 2);
    EXPECT_EQ(imported.schematic.ListT[0].Police.Nom, "Liberation Sans");
    // Two texts use the font and it is still listed once, whereas each of them has a record of its
    // own.
    EXPECT_EQ(imported.texts.missingFonts, QStringList{"romans.shx"});
    ASSERT_EQ(imported.texts.records.size(), 2U);
    // The record keeps the file name without the folder given to harvestTexts().
    EXPECT_EQ(imported.texts.records[0].FichierCAD, "plan.dxf");
    EXPECT_EQ(imported.texts.records[0].Texte, "K1");
}

} // namespace
} // namespace quimbel
