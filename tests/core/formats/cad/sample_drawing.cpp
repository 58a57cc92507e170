/*
 * Builds the one drawing that the DXF, DWG and picture tests share, and runs the outside programs
 * that check its files. sampleDrawing fills the tables and the model, then lets addSampleBlock
 * append a block with its insert, and adds two paper layouts last. Tests address entities by
 * index, probe colours at fixed places and list expected names, so a change here must be carried
 * into them. Building the sample also writes a picture file, to which the drawing refers by path.
 */
#include "sample_drawing.h"

#include "support/foundation/test_environment.h"

#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

namespace quimbel::cad {
namespace {

Text sampleText(const QString& words, QPointF position, double angle = 0)
{
    Text text;
    // Assigning through the base sets the fields shared with MText and leaves the role and tag of
    // the Text at their defaults.
    static_cast<Lettering&>(text) = {words, position, 0.5, angle, "Arial_gras"};
    return text;
}

Image sampleImage()
{
    QImage pixels(41, 20, QImage::Format_RGB32);
    pixels.fill(Qt::cyan);
    // The temporary painter is destroyed at the end of this statement, so it has finished with the
    // pixels before they are saved.
    QPainter(&pixels).fillRect(0, 0, 20, 10, Qt::red);
    const QString file = test::galleryPath("cad-picture.png");
    pixels.save(file);
    // The picture covers x from 22 to 26 and y from 2 to 4. Its upper left part is red and the
    // rest cyan, which shows whether a format has mirrored it. The pixels are not handed over,
    // only the path, so the file must stay in place.
    return {"cad-picture.png", file, {22, 2}, {4, 0}, {0, 2}, pixels.size()};
}

void addSampleBlock(Drawing& drawing)
{
    Text definition = sampleText("?", {0, 0});
    definition.role = Text::Role::AttributeDefinition;
    definition.tag = "REPERE";
    // The value carries the same tag as the definition in the block, which is what pairs the two.
    Text value = sampleText("KM1", {15, 4.5});
    value.role = Text::Role::Attribute;
    value.tag = "REPERE";
    drawing.blocks.push_back(
        {"Renvoi/1", {}, {{definition}, {Line{{0, 0}, {1, 0}}}, {Circle{{1, 0}, 0.25}}}});
    // Doubled and turned by 45°, the block's line from (0, 0) to (1, 0) ends near (16.41, 3.41).
    // This insert must stay last in the model, where the DWG test looks for it.
    drawing.model().push_back({Insert{.block = "Renvoi/1",
                                      .position = {15, 2},
                                      .xScale = 2,
                                      .yScale = 2,
                                      .angle = 45,
                                      .attributes = {{value}}},
                               "Câble"});
}

} // namespace

Drawing sampleDrawing()
{
    Drawing drawing;
    drawing.millimetresPerUnit = 10;
    drawing.layers = {{"Câble", Color::of(0x0000FF)}};
    // Positive lengths are dashes and negative ones gaps, so the second pattern repeats every 0.6
    // + 0.3 + 0.1 + 0.3 = 1.3 units.
    drawing.lineTypes = {{"fil_Continu", {0}}, {"fil_Pointillé axe", {0.6, -0.3, 0.1, -0.3}}};
    drawing.textStyles = {{.name = "Arial_gras", .family = "Arial", .bold = true}};
    drawing.layouts.front().page = {0, 0, 29.7, 21};

    MText lines;
    // Braces, a literal \P and a real line break stand side by side, so a writer must escape the
    // first two and still break the line.
    static_cast<Lettering&>(lines) = {"Ligne {1} \\P\nŒuvre à 5 €",
                                      {20, 19},
                                      0.5,
                                      0,
                                      "Arial_gras",
                                      HAlign::Centre,
                                      VAlign::Top,
                                      true};
    // The frame measures 28.7 by 20 units. The picture tests find it as the outermost dark pixels
    // and take their scale from it, so nothing visible may lie outside.
    const std::vector<Vertex> frame{{{0.5, 0.5}}, {{29.2, 0.5}}, {{29.2, 20.5}}, {{0.5, 20.5}}};
    const std::vector<Vertex> square{{{2, 2}}, {{6, 2}}, {{6, 6}}, {{2, 6}}};
    // Two corners with a bulge of 1 are two half circles: a round hole of radius 1 about (4, 4).
    const std::vector<Vertex> hole{{{3, 4}, 1}, {{5, 4}, 1}};
    const std::vector<Vertex> triangle{{{8, 2}}, {{12, 2}}, {{10, 6}}};
    const Color red = Color::of(0xFF0000), green = Color::of(0x108040);
    // The order is relied upon: tests read the polylines at indices 5 and 7.
    drawing.model() = {
        {Polyline{frame, true}, "Cadre repère", {}, "fil_Continu"},
        {Line{{2, 16}, {27, 16}}, "Câble", {}, "fil_Pointillé axe"},
        {Circle{{4, 12}, 2}, "Câble", red},
        {Arc{{9, 12}, 2, 0, 135}},
        {Ellipse{{15, 12}, {2, 1}, 0.5}},
        {Polyline{{{{19, 10}}, {{22, 10}, 1}, {{22, 14}}, {{19, 14}}}, false, 0.2}, {}, green},
        {Polyline{{{{25, 12}, 0, 1, 0}, {{28, 12}}}}},
        {Polyline{{{{25, 5}}, {{27, 5}}, {{27, 7}}, {{25, 7}}}, true, 0.1, Polyline::Kind::Heavy},
         {},
         red},
        {Spline{QList<QPointF>{{2, 8}, {6, 11}, {10, 5}, {14, 8}}}, {}, red, {}, 0.5},
        {Hatch{{square, hole}}, {}, green},
        {Hatch{{triangle}, "Diagonale", {{45, {}, {0.3, 0}}}}},
        {Solid{QList<QPointF>{{18, 2}, {20, 2}, {20, 4}, {18, 5}}}, {}, red},
        {sampleText("Départ 10 kΩ 5%%d ^2", {2, 18})},
        {sampleText("Vertical", {28, 3}, 90)},
        {lines},
        {sampleImage()},
    };
    addSampleBlock(drawing);
    drawing.layouts.push_back({"Folio 2", {{sampleText("Deux", {5, 5})}}, {0, 0, 42, 29.7}});
    drawing.layouts.push_back({"Folio 3", {{sampleText("Trois", {5, 5})}}, {0, 0, 14.8, 21}});
    return drawing;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    constexpr int timeLimit = 240'000;
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program cannot be started. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(process.waitForFinished(timeLimit)) << qPrintable(program);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace quimbel::cad
