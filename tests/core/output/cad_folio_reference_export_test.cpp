// The stub and the dart of each end of a folio reference, as CAD files hold them. With a font 250
// high, u, the unit of a reference's marks, is 0.25 in the drawing, whatever the schematic's
// scale of references; the dart's outline is 10 model units wide, times the line factor.

#include "core/formats/cad/cad_file.h"
#include "core/model/wiring/folio_reference.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad_export_fixtures.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using test::jobOver;
using test::scratchPath;

// Expected positions are worked out from u alone, so a change to this height needs the matching
// change to u: 250 / 1000 = 0.25.
constexpr int markFontHeight = 250;
constexpr double u = 0.25;
constexpr double outlineWidth = 0.01;
// The two points lie 8 drawing units apart on each axis, while no mark in the table reaches
// further than 4/3 u, about 0.33, from its point. A search for a line starting at one point
// therefore cannot pick up the other end.
const TPoint start{4000, 4000};
const TPoint arrival{12000, 12000};

// The model's y axis points down and the drawing's points up, hence the sign change: start (4000,
// 4000) becomes (4, -4).
QPointF onDrawing(TPoint point)
{
    return {point.X / 1000.0, -point.Y / 1000.0};
}

TRenvoiFolio markedReference(TSens side, TTypeRenvoiFolio type = TTypeRenvoiFolio::trfStandard)
{
    TRenvoiFolio reference;
    reference.Police.Haut = markFontHeight;
    // TColor keeps red in its low byte, so this is the red that expectMarks compares with
    // qRgb(255, 0, 0).
    reference.Police.Color = TColor(0x0000FF);
    reference.TypeRF = type;
    // The ends are indexed from 1, the departure being 1 and the arrival 2. Both get the same
    // side; a test that needs them to differ changes one afterwards.
    for (const int end : {1, 2}) {
        reference.R[end].Pos = end == 1 ? start : arrival;
        reference.R[end].Sens = side;
        reference.R[end].Width = 40;
        reference.R[end].Text = "Vers " + QString::number(end);
    }
    return reference;
}

CadExportJob jobOf(const TSchema& schema, TQualite quality)
{
    CadExportJob job = jobOver(schema, scratchPath());
    // With these two left out, the model can be compared entity for entity with what the
    // references alone should produce.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = quality;
    return job;
}

/// The model space of the job's first folio, written to a DXF file and read back.
cad::Drawing drawingOfFile(const CadExportJob& job)
{
    ExportSchema_UnFolio(job, 0, "references.dxf");
    return cad::readDrawing(scratchPath("references.dxf"));
}

// Returns the entities by value, because the drawing they come from is a temporary that is gone
// when the call ends.
std::vector<cad::Entity> entitiesOfFile(const CadExportJob& job)
{
    return drawingOfFile(job).model();
}

/// The drawing's unit vectors.
constexpr QPointF up{0, 1};
constexpr QPointF down{0, -1};
constexpr QPointF right{1, 0};
constexpr QPointF left{-1, 0};

struct EndMarks {
    int end;
    TSens side;
    QPointF stubEnd; ///< In u from the end's point, in the drawing's axes.
    // The inner corner at the dart's back, in the same units and axes as stubEnd. For end 1 it
    // coincides with the stub's end; for end 2 it lies beyond it, and the dart points back towards
    // the reference's point.
    QPointF notch;
    // Unit vector from the notch to the tip. It must lie along an axis, since expectMarks finds
    // the perpendicular by swapping its coordinates.
    QPointF ahead;
};

std::string labelOf(const EndMarks& row)
{
    return "end " + std::to_string(row.end) + " side " + std::to_string(int(row.side));
}

/// The Part's table: every side of both ends.
constexpr EndMarks everyEnd[] = {
    {1, TSens::haut, {0, 2.0 / 3}, {0, 2.0 / 3}, up},
    {1, TSens::bas, {0, -2.0 / 3}, {0, -2.0 / 3}, down},
    {1, TSens::droite, {2.0 / 3, 0}, {2.0 / 3, 0}, right},
    {1, TSens::gauche, {-2.0 / 3, 0}, {-2.0 / 3, 0}, left},
    {2, TSens::haut, {0, 2.0 / 3}, {0, 4.0 / 3}, down},
    {2, TSens::bas, {0, -2.0 / 3}, {0, -1}, up},
    {2, TSens::droite, {-2.0 / 3, 0}, {-4.0 / 3, 0}, right},
    {2, TSens::gauche, {1.0 / 3, 0}, {1, 0}, left},
};

void expectNear(QPointF actual, QPointF expected, const std::string& label)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << label;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << label;
}

/// The entities of one end: those that follow its stub, which starts at its point.
std::vector<cad::Entity> marksFrom(const std::vector<cad::Entity>& entities, QPointF at)
{
    // Only the line's starting point is compared, so a stub drawn in the opposite direction would
    // not be found.
    const auto stub = std::ranges::find_if(entities, [&](const cad::Entity& entity) {
        const auto* line = std::get_if<cad::Line>(&entity.shape);
        return line && QLineF(line->from, at).length() < 1e-9;
    });
    // The result runs to the end of the list, so for end 1 it also holds the marks of end 2. No
    // matching stub gives an empty list, which expectMarks reports as a failure.
    return stub == entities.end() ? std::vector<cad::Entity>{}
                                  : std::vector<cad::Entity>(stub, entities.end());
}

/// A stub, then a closed dart of four corners: its notch, a wing, its tip and the other wing.
void expectMarks(const std::vector<cad::Entity>& marks, QPointF at, const EndMarks& row,
                 double width, const std::string& label)
{
    // Comes before marks[0] is read, as the list may be empty. A failed ASSERT leaves only this
    // helper, so the calling loop goes on to its next row.
    ASSERT_GE(marks.size(), 2U) << label;
    const auto& stub = std::get<cad::Line>(marks[0].shape);
    expectNear(stub.to, at + row.stubEnd * u, label + " stub end");
    const auto* dart = std::get_if<cad::Polyline>(&marks[1].shape);
    ASSERT_NE(dart, nullptr) << label;
    EXPECT_TRUE(dart->closed) << label;
    EXPECT_NEAR(dart->width, width, 1e-9) << label;
    ASSERT_EQ(dart->vertices.size(), 4U) << label;
    const QPointF notch = at + row.notch * u;
    // For end 1 on side haut at (4, -4), the notch is at y = -4 + 0.1667 = -3.8333, the wings lie
    // u/3 behind it at -3.9167 and the tip 2u/3 ahead at -3.6667. The wings stand 2u/3 = 0.1667 to
    // either side, at x = 3.8333 and 4.1667.
    const QPointF wings = notch - row.ahead * u / 3;
    const QPointF aside = QPointF(row.ahead.y(), row.ahead.x()) * 2 * u / 3;
    expectNear(dart->vertices[0].point, notch, label + " notch");
    expectNear(dart->vertices[2].point, notch + row.ahead * 2 * u / 3, label + " tip");
    const QPointF oneWing = wings + aside;
    const QPointF otherWing = wings - aside;
    // The outline may run either way round, so whichever wing comes second decides which one is
    // expected last. The notch must still be vertex 0 and the tip vertex 2.
    const bool leftFirst = QLineF(dart->vertices[1].point, oneWing).length() < 1e-9;
    expectNear(dart->vertices[1].point, leftFirst ? oneWing : otherWing, label + " wing");
    expectNear(dart->vertices[3].point, leftFirst ? otherWing : oneWing, label + " other wing");
    for (const cad::Entity& entity : marks)
        EXPECT_EQ(entity.color, cad::Color::of(qRgb(255, 0, 0))) << label;
}

TEST(CadFolioReferences, EachEndHasAPlainStubAndAClosedDartWhereTheFileTableSays)
{
    // Stub and dart must be the same in both qualities; the fill that improved quality adds comes
    // after them and is not looked at here beyond its colour.
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        for (const EndMarks& row : everyEnd) {
            TSchema schema = Sketch(1).add(markedReference(row.side));
            // Files size the marks by the font alone, and their outline by the line factor.
            schema.Dive0.CoefRenvoiF = 2;
            CadExportJob job = jobOf(schema, quality);
            job.option.Coefficient.Width = 2;
            const std::string label =
                labelOf(row) + (quality == TQualite::qAmeliore ? " improved" : " wire-frame");
            const QPointF at = onDrawing(row.end == 1 ? start : arrival);
            const auto marks = marksFrom(entitiesOfFile(job), at);
            expectMarks(marks, at, row, 2 * outlineWidth, label);
        }
    }
}

enum class Kind { Line, Outline, Fill, Text, Other };

// Reduces entities to their kinds in file order, so that a whole sequence can be compared at once.
// Anything classed as Other, including a hatch that has pattern lines, leaves no entry.
std::vector<Kind> kindsOf(const std::vector<cad::Entity>& entities)
{
    std::vector<Kind> kinds;
    for (const cad::Entity& entity : entities) {
        const auto* hatch = std::get_if<cad::Hatch>(&entity.shape);
        const Kind kind = std::holds_alternative<cad::Line>(entity.shape)       ? Kind::Line
                          : std::holds_alternative<cad::Polyline>(entity.shape) ? Kind::Outline
                          : hatch && hatch->lines.empty()                       ? Kind::Fill
                          : std::holds_alternative<cad::MText>(entity.shape)    ? Kind::Text
                                                                                : Kind::Other;
        if (kind != Kind::Other)
            kinds.push_back(kind);
    }
    return kinds;
}

TEST(CadFolioReferences, AnEndIsItsStubItsOutlineItsFillInImprovedQualityAndItsText)
{
    using enum Kind;
    // One run per end, departure first. The fill comes between outline and text, so the order is
    // checked as well as the presence.
    const std::vector<Kind> wireFrame{Line, Outline, Text, Line, Outline, Text};
    const std::vector<Kind> improved{Line, Outline, Fill, Text, Line, Outline, Fill, Text};
    const QString layer = "Renvoi de folio";
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        for (const bool grouped : {false, true}) {
            // The reference of index 1, both of whose ends lie on the exported folio.
            TSchema schema = Sketch(2)
                                 .on(1)
                                 .add(markedReference(TSens::haut))
                                 .on(0)
                                 .add(markedReference(TSens::gauche));
            // The job exports folio 0, so the first reference, on folio 1, must add nothing. It
            // still takes index 0, which is why the block's name ends in _1.
            CadExportJob job = jobOf(schema, quality);
            job.option.LayerGestion = TLayerGestion::PerKind;
            job.option.Grouper.RenvoiF = grouped;
            const cad::Drawing drawing = drawingOfFile(job);
            const std::string label = std::string(grouped ? "grouped" : "alone") +
                                      (quality == TQualite::qAmeliore ? " improved" : "");

            // Stays null when no block has the name. The assertion below then demands a block
            // exactly when grouping is on, which also guards the dereference that follows.
            const cad::Block* block = nullptr;
            for (const cad::Block& each : drawing.blocks)
                block = each.name == "Renvoi de folio_1" ? &each : block;
            ASSERT_EQ(block != nullptr, grouped) << label;
            // Grouping moves the marks from the model into the block, but their sequence and layer
            // must stay the same.
            const std::vector<cad::Entity>& marks = grouped ? block->entities : drawing.model();
            EXPECT_EQ(kindsOf(marks), quality == TQualite::qAmeliore ? improved : wireFrame)
                << label;
            for (const cad::Entity& entity : marks)
                EXPECT_EQ(entity.layer, layer) << label;
            if (grouped) {
                // The model then holds one entity in place of the marks, on the same layer. The
                // size is asserted first because front() needs a non-empty list.
                ASSERT_EQ(drawing.model().size(), 1U) << label;
                EXPECT_EQ(drawing.model().front().layer, layer) << label;
            }
        }
    }
}

TEST(CadFolioReferences, AFramedTableStyleReferenceAndAnEndOnNoSideWriteNothing)
{
    // Both ends start without a valid side, then the arrival gets one, so a single reference shows
    // an end left out beside an end drawn.
    TRenvoiFolio nowhere = markedReference(TSens::sensNonValide);
    nowhere.R[2].Sens = TSens::droite;
    // The framed reference has valid sides at both ends, so only its type can account for its
    // marks being absent.
    const TSchema schema =
        Sketch(1).add(markedReference(TSens::haut, TTypeRenvoiFolio::trfTA_AvecCadre)).add(nowhere);
    // Only the arrival of the second reference.
    EXPECT_EQ(kindsOf(entitiesOfFile(jobOf(schema, TQualite::qAmeliore))),
              (std::vector{Kind::Line, Kind::Outline, Kind::Fill, Kind::Text}));
}

TEST(CadFolioReferences, TheSingleColourOptionColoursStubDartFillAndText)
{
    const TSchema schema = Sketch(1).add(markedReference(TSens::bas));
    CadExportJob job = jobOf(schema, TQualite::qAmeliore);
    // The font is red, so green on every entity shows that the single colour has replaced the
    // reference's own.
    job.option.Couleur.Origine = false;
    job.option.Couleur.Unique = TColor(0x00FF00);
    const auto entities = entitiesOfFile(job);
    // Two ends with four kinds each: stub, outline, fill and text. Without this count the colour
    // loop would also pass on an empty list.
    ASSERT_EQ(kindsOf(entities).size(), 8U);
    for (const cad::Entity& entity : entities)
        EXPECT_EQ(entity.color, cad::Color::of(qRgb(0, 255, 0)));
}

} // namespace
} // namespace quimbel
