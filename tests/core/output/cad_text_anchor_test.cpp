// Where CAD files anchor each kind of text: the insertion point, the attachment and the angle.
// With a font 250 high and the default text factor 0.65, a text is 0.1625 high, its offset is a
// fifth of that (0.0325) and the pitch of a reference's steps is the font's height (0.25).

#include "core/formats/cad/cad_file.h"
#include "core/model/text/text.h"
#include "core/model/text/text_zone.h"
#include "core/model/wiring/cable_entry.h"
#include "core/model/wiring/folio_reference.h"
#include "core/model/wiring/wire_number.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad_export_fixtures.h"
#include "core/render/canvas/file_anchor.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

#include <map>

namespace quimbel {
namespace {

using test::jobOver;
using test::scratchPath;

constexpr int fontHeight = 250;
constexpr double textHeight = 0.1625;
constexpr double offset = 0.0325;
constexpr double step = 0.25;
// Counted in font heights, as the steps of the reference tables are: 5/3 of 0.25 puts a text about
// 0.4167 from its reference point.
constexpr double pastDart = 5.0 / 3;

/// A text of the file as a CAD program places it.
struct Anchored {
    // In CAD units with y pointing up, so points on the sheet have a negative y.
    QPointF position;
    int attachment = 0; ///< 1 to 9, top left to bottom right.
    double angle = 0;
    double height = 0;
    // True for a cad::Text and false for a cad::MText, which lets a test tell which of the two
    // entities was written.
    bool oneLine = false;
};

// Counts along the rows: bottom centre is row 2, column 1, so 3 * 2 + 1 + 1 = 8. An alignment that
// is not named here counts as left or as top.
int attachmentNumber(const cad::Lettering& text)
{
    const int column = text.hAlign == cad::HAlign::Right    ? 2
                       : text.hAlign == cad::HAlign::Centre ? 1
                                                            : 0;
    const int row = text.vAlign == cad::VAlign::Bottom   ? 2
                    : text.vAlign == cad::VAlign::Middle ? 1
                                                         : 0;
    return 3 * row + column + 1;
}

/// The folio's texts by what they say, written to a DXF file and read back.
std::map<QString, Anchored> textsOfFile(const TSchema& schema)
{
    CadExportJob job = jobOver(schema, scratchPath());
    // The map is keyed by the text alone, so a text from either of these could replace the one
    // under test.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // The way through a real file means that positions, angles and alignments are compared after
    // encoding and parsing, not as the exporter held them in memory.
    ExportSchema_UnFolio(job, 0, "anchors.dxf");
    const cad::Drawing drawing = cad::readDrawing(scratchPath("anchors.dxf"));
    std::map<QString, Anchored> texts;
    // Where two entities say the same, the later one replaces the earlier. A test must therefore
    // give different words to the texts that it wants to tell apart.
    for (const cad::Entity& entity : drawing.model()) {
        if (const auto* text = std::get_if<cad::Text>(&entity.shape))
            texts[text->text] = {text->position, attachmentNumber(*text), text->angle, text->height,
                                 true};
        if (const auto* text = std::get_if<cad::MText>(&entity.shape))
            texts[text->text] = {text->position, attachmentNumber(*text), text->angle,
                                 text->height};
    }
    return texts;
}

// The angle is in degrees and the height in model units, 1000 to a CAD unit. The other members of
// the font keep their defaults.
TPolice fontAt(int angle, int height = fontHeight)
{
    TPolice font;
    font.Haut = height;
    font.Angle = angle;
    return font;
}

// Model points have y pointing down, so y changes sign: {4000, 4000} becomes (4, -4). The
// floating-point divisor keeps the fraction that an integer division would drop.
QPointF cadOf(TPoint point)
{
    return {point.X / 1000.0, -point.Y / 1000.0};
}

struct Expected {
    QPointF position;
    int attachment;
    double angle;
};

// A missing text ends only this helper, and the calling test goes on; a later at() for the same
// text then throws. Positions are compared within 1e-9 because they went through decimal text,
// while attachment and angle must match exactly. The height is left to the caller.
void expectAnchored(const std::map<QString, Anchored>& texts, const QString& text,
                    const Expected& expected, const std::string& label)
{
    const auto found = texts.find(text);
    ASSERT_NE(found, texts.end()) << label << " " << text.toStdString();
    const Anchored& anchored = found->second;
    EXPECT_NEAR(anchored.position.x(), expected.position.x(), 1e-9) << label;
    EXPECT_NEAR(anchored.position.y(), expected.position.y(), 1e-9) << label;
    EXPECT_EQ(anchored.attachment, expected.attachment) << label;
    EXPECT_EQ(anchored.angle, expected.angle) << label;
}

TEST(CadTextAnchors, FreeTextsAndZoneLinesAreMovedByTheirOffset)
{
    TZoneTexte zone(0);
    zone.Pos = {6000, 2000};
    // The upright font is chosen on purpose: the expectations below still want the lines of the
    // zone at angle 0.
    zone.Police = fontAt(90);
    zone.Line = {"Ligne 1", "Ligne 2"};
    const TSchema schema = Sketch(1)
                               .add(TTexte(0, {1000, 2000}, "Niveau", {}, alignLeft, fontAt(0)))
                               .add(TTexte(0, {1000, 4000}, "Debout", {}, alignCentre, fontAt(90)))
                               .add(TTexte(0, {1000, 6000}, "Penche", {}, alignRight, fontAt(45)))
                               .add(zone);
    const auto texts = textsOfFile(schema);
    expectAnchored(texts, "Niveau", {{1, -2 - offset}, 1, 0}, "level");
    // The offset follows the angle of the text: a level one goes down by 0.0325, an upright one
    // goes right by as much. The alignment changes only the column of the attachment, here 2 for
    // centred.
    expectAnchored(texts, "Debout", {{1 + offset, -4}, 2, 90}, "upright");
    expectAnchored(texts, "Penche", {{1 + offset, -6}, 3, 45}, "any other angle moves right");
    // A zone's lines are level whatever its font, a font's height apart.
    expectAnchored(texts, "Ligne 1", {{6, -2 - offset}, 1, 0}, "zone line 1");
    // The second line adds one step to the first: -2 - 0.0325 - 0.25 = -2.2825.
    expectAnchored(texts, "Ligne 2", {{6, -2 - offset - step}, 1, 0}, "zone line 2");
    EXPECT_TRUE(texts.at("Niveau").oneLine);
    EXPECT_NEAR(texts.at("Niveau").height, textHeight, 1e-9);
}

TEST(CadTextAnchors, AWireNumberStandsWhereItsAngleSideAndAlignmentSay)
{
    struct Case {
        int angle;
        TSens side;
        int align;
        QPointF shift; ///< In offsets, in the drawing's axes.
        int attachment;
    };
    const TPoint at{4000, 4000};
    // The column of the attachment follows the alignment. The row is the bottom one for level
    // numbers, except on the side bas, and the top one for upright numbers, except on the side
    // gauche. A shift across the text takes one offset towards the side; a shift along it depends
    // on the alignment and is zero when centred. The first row gives (4, -4 + 0.0325) = (4,
    // -3.9675).
    for (const Case& row : {
             Case{0, TSens::haut, alignCentre, {0, 1}, 8},
             Case{0, TSens::bas, alignLeft, {0, -1}, 1},
             Case{0, TSens::droite, alignRight, {-1, 0}, 9},
             Case{0, TSens::gauche, alignLeft, {1, 0}, 7},
             Case{0, TSens::droite, alignCentre, {0, 0}, 8},
             Case{90, TSens::haut, alignLeft, {0, 1}, 1},
             Case{90, TSens::bas, alignRight, {0, -1}, 3},
             Case{90, TSens::haut, alignCentre, {0, 0}, 2},
             Case{90, TSens::droite, alignLeft, {1, 0}, 1},
             Case{90, TSens::gauche, alignLeft, {-1, 0}, 7},
         }) {
        // A new schematic for each row keeps a single L1 in the file, so the map cannot return the
        // number of another row.
        const TSchema schema =
            Sketch(1).add(TNumero(at, 0, "L1", row.side, fontAt(row.angle), row.align));
        const std::string label =
            "angle " + std::to_string(row.angle) + " side " + std::to_string(int(row.side));
        const auto texts = textsOfFile(schema);
        expectAnchored(texts, "L1",
                       {cadOf(at) + row.shift * offset, row.attachment, double(row.angle)}, label);
        EXPECT_NEAR(texts.at("L1").height, textHeight, 1e-9) << label;
    }
}

// Both ends get the same side, type and font, so one reference serves the rows for either end. The
// ends lie far apart and their texts carry the number of the end, which keeps them separate in the
// map. R is indexed from 1.
TRenvoiFolio referenceOn(TSens side, TTypeRenvoiFolio type, int angle)
{
    TRenvoiFolio reference;
    reference.Police = fontAt(angle);
    reference.TypeRF = type;
    for (const int end : {1, 2}) {
        reference.R[end].Pos = end == 1 ? TPoint{4000, 4000} : TPoint{12000, 12000};
        reference.R[end].Sens = side;
        reference.R[end].Text = "Vers " + QString::number(end);
        reference.R[end].TA.Text.Valeur = "Q" + QString::number(end);
    }
    return reference;
}

TEST(CadTextAnchors, AFolioReferenceTextLiesBeyondItsDartAttachedByItsSide)
{
    struct Case {
        int end;
        TSens side;
        bool upright;
        QPointF steps; ///< In font heights, in the drawing's axes.
        int attachment;
    };
    // End 1 moves towards its side; end 2 does the same for haut and bas but goes the opposite way
    // for droite and gauche. The attachment is the edge of the text nearest to the dart: a level
    // text to the right is held by its left edge, 4, while an upright one, turned a quarter, is
    // held by its top, 2. Most steps are 5/3 of a font height, some of end 2 are 2: its haut text
    // lies at -12 + 2 * 0.25 = -11.5.
    for (const Case& row : {
             Case{1, TSens::haut, false, {0, pastDart}, 8},
             Case{1, TSens::bas, false, {0, -pastDart}, 2},
             Case{1, TSens::droite, false, {pastDart, 0}, 4},
             Case{1, TSens::gauche, false, {-pastDart, 0}, 6},
             Case{2, TSens::haut, false, {0, 2}, 8},
             Case{2, TSens::bas, false, {0, -pastDart}, 2},
             Case{2, TSens::droite, false, {-pastDart, 0}, 6},
             Case{2, TSens::gauche, false, {pastDart, 0}, 4},
             Case{1, TSens::haut, true, {0, pastDart}, 4},
             Case{1, TSens::bas, true, {0, -pastDart}, 6},
             Case{1, TSens::droite, true, {pastDart, 0}, 2},
             Case{1, TSens::gauche, true, {-pastDart, 0}, 8},
             Case{2, TSens::haut, true, {0, 2}, 4},
             Case{2, TSens::bas, true, {0, -pastDart}, 6},
             Case{2, TSens::droite, true, {-2, 0}, 8},
             Case{2, TSens::gauche, true, {pastDart, 0}, 2},
         }) {
        const TRenvoiFolio reference =
            referenceOn(row.side, TTypeRenvoiFolio::trfStandard, row.upright ? 90 : 0);
        const auto texts = textsOfFile(Sketch(1).add(reference));
        // Both ends are drawn, but a row judges only the text of its own end.
        const QString text = "Vers " + QString::number(row.end);
        const QPointF at = cadOf(reference.R[row.end].Pos);
        const std::string label = "end " + std::to_string(row.end) + " side " +
                                  std::to_string(int(row.side)) + (row.upright ? " upright" : "");
        expectAnchored(texts, text,
                       {at + row.steps * step, row.attachment, row.upright ? 90.0 : 0.0}, label);
        EXPECT_NEAR(texts.at(text).height, textHeight, 1e-9) << label;
    }
}

TEST(CadTextAnchors, AReferenceTextFollowsItsSideWhenTheSchematicSaysSo)
{
    TSchema schema = Sketch(1).add(referenceOn(TSens::gauche, TTypeRenvoiFolio::trfStandard, 90));
    // With this setting the side decides the angle. The font asks for 90, yet the text comes out
    // level at 4 - 0.4167 = 3.5833, just as the level row for end 1 and gauche in the test above.
    schema.Dive0.AffRenvoiF_Pol = 1;
    const auto texts = textsOfFile(schema);
    expectAnchored(texts, "Vers 1", {QPointF(4 - pastDart * step, -4), 6, 0},
                   "a level wire's text is level whatever the font");
}

TEST(CadTextAnchors, ADeviceTextOfATableStyleReferenceLiesBesideItsTarget)
{
    struct Case {
        int end;
        TSens side;
        bool upright;
        QPointF steps;
        int attachment;
    };
    // The attachments are those of the plain reference text for the same end, side and angle; only
    // the place differs. Where the text lies across the direction of the wire, the device text
    // goes 1 or 1.2 font heights further out. Where it runs along the wire, it keeps the distance
    // and moves to a line above, 1.4 heights up when level or 1 to the left when upright. The
    // first row gives -4 + (5/3 + 1.2) * 0.25, about -3.2833.
    for (const Case& row : {
             Case{1, TSens::haut, false, {0, pastDart + 1.2}, 8},
             Case{1, TSens::bas, false, {0, -pastDart - 1}, 2},
             Case{1, TSens::droite, false, {pastDart, 1.4}, 4},
             Case{1, TSens::gauche, true, {-pastDart - 1.2, 0}, 8},
             Case{2, TSens::haut, true, {-1, 2}, 4},
             Case{2, TSens::bas, false, {0, -pastDart - 1.2}, 2},
             Case{2, TSens::droite, false, {-pastDart, 1.4}, 6},
             Case{2, TSens::gauche, true, {pastDart + 1.2, 0}, 2},
         }) {
        const TRenvoiFolio reference =
            referenceOn(row.side, TTypeRenvoiFolio::trfTA_SansCadre, row.upright ? 90 : 0);
        const auto texts = textsOfFile(Sketch(1).add(reference));
        const std::string label = "end " + std::to_string(row.end) + " side " +
                                  std::to_string(int(row.side)) + (row.upright ? " upright" : "");
        // The Q texts are looked up here, not the Vers texts, which the same reference also
        // carries.
        expectAnchored(texts, "Q" + QString::number(row.end),
                       {cadOf(reference.R[row.end].Pos) + row.steps * step, row.attachment,
                        row.upright ? 90.0 : 0.0},
                       label);
    }
}

TEST(CadTextAnchors, ACableEntryTextHangsBesideAnArrowAndOverABusMark)
{
    constexpr int size = 400;
    // Derived from the mark's size of 400 and not from the font's 250: 0.4 * 0.65 / 5 = 0.052.
    constexpr double markOffset = 0.4 * 0.65 / 5;
    struct Case {
        TPoint from, to;
        TFormeEntreCable shape;
        QPointF position; ///< Of the text, in the drawing.
        int attachment;
        double angle;
    };
    // An arrow's text is moved as a free text is, and reads up the sheet beside an upright
    // entry; a bus mark's text is sized by the mark and stands half the mark from its start.
    const TPoint textAt{3000, 3000};
    // For the arrow, the entry's direction sets the angle, but the offset still goes down as for a
    // level text. For the bus mark, swapping the two ends changes nothing: the start is the end
    // with the smaller coordinate, so both upright rows give y = -4.2, half of 0.4 below -4.
    for (
        const Case& row : {
            Case{
                {2000, 4000}, {2000, 4800}, TFormeEntreCable::fecFlecheE1, {3, -3 - offset}, 1, 90},
            Case{{2000, 4000}, {2800, 4000}, TFormeEntreCable::fecFlecheE1, {3, -3 - offset}, 1, 0},
            Case{
                {2000, 4800}, {2000, 4000}, TFormeEntreCable::fecBus, {2 + markOffset, -4.2}, 1, 0},
            Case{
                {2000, 4000}, {2000, 4800}, TFormeEntreCable::fecBus, {2 + markOffset, -4.2}, 1, 0},
            Case{
                {2000, 4000}, {2800, 4000}, TFormeEntreCable::fecBus, {2.2, -4 + markOffset}, 7, 0},
            Case{
                {2800, 4000}, {2000, 4000}, TFormeEntreCable::fecBus, {2.2, -4 + markOffset}, 7, 0},
        }) {
        TEntreCable entry(row.from, row.to, 0, "U1", size);
        entry.Forme = row.shape;
        // Set for both shapes, but only the arrow rows expect the text there; the bus rows expect
        // a place worked out from the mark.
        entry.PosTexte = textAt;
        entry.Police = fontAt(0);
        const auto texts = textsOfFile(Sketch(1).add(entry));
        const std::string label =
            "shape " + std::to_string(int(row.shape)) + " side " + std::to_string(int(entry.Sens));
        expectAnchored(texts, "U1", {row.position, row.attachment, row.angle}, label);
    }
}

TEST(CadTextAnchors, ASymbolsTextsStandWhereTheirKindSays)
{
    TSymbole coil = sampleCoil("KM1", {4000, 4000});
    TBroche& pin = coil.LBr[0];
    // The name must differ from the pin's number, since both texts end up in one map keyed by what
    // they say.
    pin.Nom = "A1n";
    coil.Divers.AfficherNomBroche = coil.Divers.AfficherNumeroBroche = true;
    TMiniDessin mini;
    mini.Dessin = TMicroDessin::mdTexte;
    mini.Pos = {5000, 5000};
    // The height of the mini-drawing's text comes from this size: 200 model units give 0.2 * 0.65
    // = 0.13.
    mini.Taille = {200, 200};
    mini.Text = "mini";
    coil.LMd.push_back(mini);
    const TSchema schema = Sketch(1).add(coil);
    const auto texts = textsOfFile(schema);

    const TChamp& name = coil.Champ[1];
    // The offset follows the font of the field itself, not the constant above, which holds only
    // for a font 250 high.
    const double fieldOffset = name.Police.Haut * 0.65 / 5 / 1000;
    expectAnchored(texts, "KM1",
                   {cadOf(name.Pos) + QPointF(0, -fieldOffset),
                    attachmentOf(AttachmentRow::Top, name.AlignH), 0},
                   "a field is moved by its offset");
    // Again taken from the text's own font. The name is moved down by it, while the number of the
    // same pin stays exactly on its point.
    const double pinOffset = pin.PoliceNom.Haut * 0.65 / 5 / 1000;
    expectAnchored(texts, "A1n", {cadOf(pin.PosNom) + QPointF(0, -pinOffset), 2, 0},
                   "the name of an upward pin, centred on it");
    expectAnchored(texts, pin.Num, {cadOf(pin.PosNum), 1, 0}, "a pin's number is not moved");
    EXPECT_NEAR(texts.at(pin.Num).height, pin.PoliceNum.Haut * 0.65 / 1000, 1e-9)
        << "at its font's height, not the paper's small print";
    expectAnchored(texts, "mini", {QPointF(5, -5), 1, 0}, "a mini-drawing's text is not moved");
    EXPECT_NEAR(texts.at("mini").height, 0.2 * 0.65, 1e-9);
}

TEST(CadTextAnchors, CrossReferenceRowsLieAtTheirPitchUnderHeadsMovedByTheOffset)
{
    // The coil comes first, so it is the front of ListS below, and the order of the contacts gives
    // the order of the rows: NO, then NC.
    TSchema schema = Sketch(1)
                         .coil("KM1", {4000, 4000})
                         .contact("KM1", {8000, 4000})
                         .contact("KM1", {10000, 4000}, TPosRefCroise::pNC)
                         .link("KM1");
    const TSymbole& master = schema.ListS.front();
    const TTabSymbole& table = master.RefCroise.Tableau;
    // The expected positions are all measured from the table's place, so without one the rest of
    // the test would mean nothing.
    ASSERT_TRUE(master.HasRefCroisePlace());
    const QPointF at = cadOf(table.Pos);
    // Heads and rows use different distances. With a font 250 high, a head would lie 0.0325 below
    // the table's point and the first row 0.25 below it, without the offset added.
    const double pitch = table.Police.Haut / 1000.0;
    const double headOffset = table.Police.Haut * 0.65 / 5 / 1000;
    // Half the gap between the columns, in CAD units. NO texts end at its left, attached by their
    // top right, and NC texts begin at its right, attached by their top left.
    constexpr double column = 0.1;
    const auto texts = textsOfFile(schema);
    expectAnchored(texts, table.NO, {at + QPointF(-column, -headOffset), 3, 0}, "NO head");
    expectAnchored(texts, table.NC, {at + QPointF(column, -headOffset), 1, 0}, "NC head");
    const QString noRow = master.LRe[0].Esclave.Position;
    const QString ncRow = master.LRe[1].Esclave.Position;
    // Equal positions would share one entry in the map, and one of the two checks below would then
    // look at the wrong text.
    ASSERT_NE(noRow, ncRow);
    expectAnchored(texts, noRow, {at + QPointF(-column, -pitch), 3, 0}, "first NO row");
    expectAnchored(texts, ncRow, {at + QPointF(column, -pitch), 1, 0}, "first NC row");
}

TEST(CadTextAnchors, TheHeadsOverContactsOnOfferAreRaisedByTheOffset)
{
    TSymbole master = sampleCoil("KM1", {4000, 4000});
    master.RefCroise.Nature = TNatRefCroise::nMaitre;
    master.RefCroise.Contact.Afficher = true;
    TRefCroise& offered = master.LRe.emplace_back();
    // The row stands for a contact that is still free, so the schematic needs no contact symbol
    // and no link to fill the table.
    offered.Libre = true;
    offered.Esclave.Position = "13-14";
    const TSchema schema = Sketch(1).add(master);
    const TTabSymbole& table = master.RefCroise.Tableau;
    const QPointF at = cadOf(table.Pos);
    const double headOffset = table.Police.Haut * 0.65 / 5 / 1000;
    const auto texts = textsOfFile(schema);
    // The sign of the offset is the opposite of the one in the linked table above: the heads go
    // up. The row below them keeps its usual pitch under the table's point.
    expectAnchored(texts, table.NO, {at + QPointF(-0.1, headOffset), 3, 0}, "NO head");
    expectAnchored(texts, table.NC, {at + QPointF(0.1, headOffset), 1, 0}, "NC head");
    expectAnchored(texts, "13-14", {at + QPointF(-0.1, -table.Police.Haut / 1000.0), 3, 0},
                   "the row of a contact on offer");
}

TEST(CadTextAnchors, AStruckOutTextIsStruckWhereTheFileAnchorsIt)
{
    TPolice struck = fontAt(0);
    struck.Style = fsStrikeOut;
    const TSchema schema = Sketch(1)
                               .add(TTexte(0, {2000, 2000}, "Barre", {}, alignLeft, struck))
                               .add(TNumero({4000, 4000}, 0, "L1", TSens::haut, struck, alignLeft));
    CadExportJob job = jobOver(schema, scratchPath());
    // Without these, the two strike-out rules are the only lines in the drawing, which the count
    // below relies on.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // The drawing is taken straight from the exporter, since the rules are found by their shape
    // and order and no lookup by text is needed.
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    const auto rules = test::shapesOf<cad::Line>(drawing);
    // Stops the test here if the count is wrong, before the two elements are accessed.
    ASSERT_EQ(rules.size(), 2U);
    // Wire numbers are exported before free texts.
    const cad::Line& number = rules[0];
    const cad::Line& text = rules[1];
    // 0.57 of the cell below its top, which lies one offset over the capitals.
    const double depth = 0.57 * step;
    // The text is anchored at -2 - 0.0325 and its cell begins one offset higher, at -2, so the
    // rule lies at -2 - 0.1425 = -2.1425.
    EXPECT_NEAR(text.from.y(), -2 - depth, 1e-9);
    EXPECT_NEAR(text.from.x(), 2, 1e-9);
    // The number stands on its foot one offset over its point.
    EXPECT_NEAR(number.from.y(), -4 + offset + textHeight + offset - depth, 1e-9);
    // From foot to cell top the number goes -3.9675, -3.805, -3.7725, and 0.1425 below that gives
    // the y of -3.915. Its x stays at 4 because the side haut shifts a left-aligned number only
    // upwards.
    EXPECT_NEAR(number.from.x(), 4, 1e-9);
    EXPECT_NEAR(number.to.y(), number.from.y(), 1e-12);
}

} // namespace
} // namespace quimbel
