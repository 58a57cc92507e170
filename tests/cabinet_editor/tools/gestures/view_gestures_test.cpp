/*
 * Rows for dimensions, the origin, the format painter and images, all on a cabinet with two rails
 * at half scale. Each gesture row leaves its last click to end, so that Escape is tried with the
 * dimension begun, the model rail chosen or the picture on the pointer. The two rails differ in
 * looks and label, which lets the format row tell what is copied from what must stay. Hover rows
 * check cursor and help for the same tools.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"
#include "support/widgets/ui.h"

#include <QImage>

namespace quimbel::mokran {

namespace {

// Two rails at half scale, the first in the looks that the format painter copies.
constexpr TPoint measuredFrom{10000, 10000};
// 6000 right of `measuredFrom` and 4000 below it. The unequal distances show which direction a
// dimension measured.
constexpr TPoint belowRightOfIt{16000, 14000};
constexpr TPoint modelRailCorner{4000, 30000};
constexpr TPoint otherRailCorner{4000, 40000};
// On the rail's top edge, 2000 from its corner.
constexpr TPoint onModelRail = modelRailCorner + TPoint(2000, 0);
constexpr TPoint onOtherRail = otherRailCorner + TPoint(2000, 0);

TArmoire twoRailCabinet()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    // The hover row for the format painter passes this same 0.5 when it works out the text to
    // expect.
    cabinet.folioMK(0).Echelle.Facteur = 0.5;
    TRail model(0);
    model.Origine = modelRailCorner;
    // Colour and rail type are set on the model alone; the other rail keeps its defaults until the
    // format is copied.
    model.Style.ColorInt = clRed;
    model.TypeRail = TTypeRail::trInoxJaune;
    model.Champ.Text = "R01";
    cabinet.ListR.push_back(model);
    TRail other(0);
    other.Origine = otherRailCorner;
    other.Champ.Text = "R02";
    cabinet.ListR.push_back(other);
    return cabinet;
}

// Writes a small picture to the scratch folder and returns its path.
QString samplePicture()
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = test::scratchPath("cabinet_picture.png");
    image.save(path);
    return path;
}

void pictureDialog()
{
    // The picture is made inside the handler, when the dialog is answered, and not while the rows
    // are being built.
    test::expectDialog("Dlg132", [](test::Ui& ui) { ui.type("Edit1", samplePicture()).ok(); });
}

/// A dimension begun by that button at `measuredFrom` and ended by a left click.
Gesture dimension(std::string name, Qt::MouseButton button,
                  std::function<void(const TDessinDaT&)> expectResult)
{
    // Press and release are spelled out so that the button can vary. It decides the direction:
    // left gives a level dimension, right an upright one.
    const auto begin = [button](Gestures& user) {
        user.run(Cmd::Dimension);
        user.press(measuredFrom, button);
        user.release(measuredFrom, button);
        user.moveTo(belowRightOfIt);
    };
    const auto end = [](Gestures& user) { user.click(belowRightOfIt); };
    return {std::move(name), twoRailCabinet, begin, end, [expectResult](const TArmoire& c) {
                // Checked first, because both this lambda and `expectResult` read element 0.
                ASSERT_EQ(c.ListDat.size(), 1);
                EXPECT_TRUE(c.ListDat[0].IsCotationAvecLigneAttache());
                expectResult(c.ListDat[0]);
            }};
}

std::vector<Gesture> viewGestures()
{
    const auto clickAtTheMeasuredPoint = [](Gestures& user) { user.click(measuredFrom); };
    return {
        dimension("LevelDimensionByTheLeftButton", Qt::LeftButton,
                  [](const TDessinDaT& drawn) {
                      EXPECT_EQ(drawn.A1.Y, drawn.A2.Y);
                      // 16000 - 10000 gives 6000, with the 4000 of height ignored. std::abs allows
                      // the ends to be stored in either order.
                      EXPECT_EQ(std::abs(drawn.A2.X - drawn.A1.X),
                                belowRightOfIt.X - measuredFrom.X);
                      // A level line is carried down by the pointer's 4000 below the start, so its
                      // distance from the measured points must be positive.
                      EXPECT_GT(drawn.DAttache, 0) << "the pointer went below the line";
                      EXPECT_FALSE(drawn.Text.isEmpty());
                  }),
        dimension("UprightDimensionByTheRightButton", Qt::RightButton,
                  [](const TDessinDaT& drawn) {
                      EXPECT_EQ(drawn.A1.X, drawn.A2.X);
                      // The upright one measures 14000 - 10000, which is 4000, and is carried to
                      // the right instead.
                      EXPECT_EQ(std::abs(drawn.A2.Y - drawn.A1.Y),
                                belowRightOfIt.Y - measuredFrom.Y);
                      EXPECT_GT(drawn.DAttache, 0) << "the pointer went right of the line";
                  }),
        {"MovingTheOrigin", twoRailCabinet,
         [](Gestures& user) {
             user.run(Cmd::Origin);
             user.moveTo(measuredFrom);
         },
         clickAtTheMeasuredPoint,
         [](const TArmoire& c) { EXPECT_EQ(c.Dive0.Origine, measuredFrom); }},
        {"CopyingTheLooksOfARail", twoRailCabinet,
         [](Gestures& user) {
             user.run(Cmd::CopyFormat);
             // Picking the model raises this message, so it is announced between choosing the tool
             // and the click. The model is picked in begin: that alone must not change the
             // cabinet.
             test::expectMessage("Le modèle est maintenant: Rail.", Answer::Ok);
             user.click(onModelRail);
             user.moveTo(onOtherRail);
         },
         [](Gestures& user) { user.click(onOtherRail); },
         [](const TArmoire& c) {
             EXPECT_EQ(c.ListR[1].TypeRail, TTypeRail::trInoxJaune);
             EXPECT_EQ(c.ListR[1].Style.ColorInt, clRed);
             // The label's text stays even though the other looks are taken over.
             EXPECT_EQ(c.ListR[1].Champ.Text, "R02") << "a label is no look";
         }},
        {"PlacingAnImage", twoRailCabinet,
         [](Gestures& user) {
             pictureDialog();
             user.run(Cmd::Image);
             user.moveTo(measuredFrom);
         },
         clickAtTheMeasuredPoint,
         [](const TArmoire& c) {
             ASSERT_EQ(c.ListLo.size(), 1);
             EXPECT_EQ(c.ListLo[0].Pos, measuredFrom);
         }},
    };
}

std::vector<Hover> viewHovers()
{
    const auto row = [](std::string name, Cmd tool, TPoint at, Cursor cursor, QString help,
                        std::function<void()> prepare = {}) {
        return Hover{std::move(name), tool, at, cursor, std::move(help), twoRailCabinet, prepare};
    };
    // The expected help comes from the rail's own TexteInfo, so the row checks that the tool shows
    // that text, not how it is worded. The temporary cabinet lives until the string is built.
    const QString otherRail = "Rail: " + twoRailCabinet().ListR[1].TexteInfo("Folio 01", 0.5);
    return {
        row("Dimension", Cmd::Dimension, measuredFrom, Cursor::Arrow,
            MouseHelp{"Cotation horizontale", "Cotation verticale", "Fin"}.text()),
        row("Origin", Cmd::Origin, measuredFrom, Cursor::Arrow,
            MouseHelp{.left = "Placer l'origine", .escape = "Fin"}.text()),
        row("FormatOfARail", Cmd::CopyFormat, onOtherRail, CabinetCursor::RAIL_DEP, otherRail),
        row("Image", Cmd::Image, measuredFrom, Cursor::Arrow,
            MouseHelp{.left = "Placer", .escape = "Fin"}.text(), pictureDialog),
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ViewTools, Gestures, testing::ValuesIn(viewGestures()), gestureName);
INSTANTIATE_TEST_SUITE_P(ViewTools, Hovers, testing::ValuesIn(viewHovers()), hoverName);

} // namespace quimbel::mokran
