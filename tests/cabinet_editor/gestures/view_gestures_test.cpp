/*
 * Checks the tools for dimensions, the origin, copied looks and images, all on a folio at half
 * scale. Each row pairs a maker, a command and two steps with a check of the document, and the
 * fixture CabinetGestures runs them in that order. dimension() builds the two rows that differ
 * only in the button that begins the measure. The cabinet has two rails, one with a look of its
 * own and one left plain, so that a copied look can be seen on the second.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "cabinet_gesture.h"
#include "support/widgets/ui.h"

#include <QImage>

namespace quimbel::mokran {

namespace {

using Cabinet = const TArmoire&;
using Step = std::function<void(CabinetGestures&)>;

constexpr TPoint measuredFrom{10000, 10000};
// 6000 to the right of measuredFrom and 4000 below it. The two distances differ, so a level
// dimension cannot be mistaken for an upright one.
constexpr TPoint pointerBelowRight{16000, 14000};
constexpr TPoint modelRailCorner{4000, 30000};
constexpr TPoint otherRailCorner{4000, 40000};

TArmoire twoRailCabinet(double folioScale)
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    cabinet.folioMK(0).Echelle.Facteur = folioScale;
    TRail model(0);
    model.Origine = modelRailCorner;
    // Only the model gets a colour and a rail type. The other rail keeps its defaults, so finding
    // these values on it later shows that they were copied.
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

// Gives the rows a maker that takes no arguments.
TArmoire halfScaleCabinet()
{
    return twoRailCabinet(0.5);
}

QString samplePicture()
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = test::scratchPath("cabinet_picture.png");
    image.save(path);
    return path;
}

/// A dimension begun by that button at `measuredFrom` and ended by a left click.
CabinetGesture dimension(std::string name, Qt::MouseButton button,
                         std::function<void(const TDessinDaT&)> expectResult)
{
    // The first click's button alone chooses the direction, left for level and right for upright;
    // the left click that ends the dimension is the same for both.
    const Step begin = [button](CabinetGestures& user) {
        user.press(measuredFrom, button);
        user.release(measuredFrom, button);
        user.moveTo(pointerBelowRight);
    };
    return {std::move(name),
            halfScaleCabinet,
            command(Cmd::Dimension),
            begin,
            clickAt(pointerBelowRight),
            [expectResult](Cabinet c) {
                // A failed ASSERT leaves this function before expectResult is called, so the row's
                // own check can rely on there being one dimension.
                ASSERT_EQ(c.ListDat.size(), 1);
                EXPECT_TRUE(c.ListDat[0].IsCotationAvecLigneAttache());
                expectResult(c.ListDat[0]);
            },
            measuredFrom,
            Cursor::Arrow,
            {.left = "Cotation horizontale", .right = "Cotation verticale", .escape = "Fin"}};
}

std::vector<CabinetGesture> viewGestures()
{
    // 2000 along each rail's top edge, so that a click there falls on the rail and not on its
    // corner.
    const TPoint onModelRail = modelRailCorner + TPoint(2000, 0);
    const TPoint onOtherRail = otherRailCorner + TPoint(2000, 0);
    const auto chooseModel = [onModelRail, onOtherRail](CabinetGestures& user) {
        // The first click on a rail only chooses the model and reports it in a message. The move
        // that follows leaves the pointer over the second rail, where the row's cursor and status
        // text are expected; the click that copies the look is the row's last step.
        test::expectMessage("Le modèle est maintenant: Rail.", Answer::Ok);
        user.click(onModelRail);
        user.moveTo(onOtherRail);
    };
    // samplePicture() is called inside the dialog's answer, so the file is written when the test
    // runs and not while the rows are being built.
    const Step definePicture = [](CabinetGestures& user) {
        test::expectDialog("Dlg132", [](test::Ui& ui) { ui.type("Edit1", samplePicture()).ok(); });
        user.run(Cmd::Image);
    };
    return {
        dimension("LevelDimensionByTheLeftButton", Qt::LeftButton,
                  [](const TDessinDaT& drawn) {
                      EXPECT_EQ(drawn.A1.Y, drawn.A2.Y);
                      // The length is 16000 - 10000 = 6000 as drawn on the folio; the half scale
                      // does not change the stored points.
                      EXPECT_EQ(std::abs(drawn.A2.X - drawn.A1.X),
                                pointerBelowRight.X - measuredFrom.X);
                      EXPECT_GT(drawn.DAttache, 0) << "the pointer went below the line";
                      EXPECT_FALSE(drawn.Text.isEmpty());
                  }),
        dimension("UprightDimensionByTheRightButton", Qt::RightButton,
                  [](const TDessinDaT& drawn) {
                      EXPECT_EQ(drawn.A1.X, drawn.A2.X);
                      // Here the height counts, 14000 - 10000 = 4000, and the 6000 across only
                      // sets how far out the line is attached.
                      EXPECT_EQ(std::abs(drawn.A2.Y - drawn.A1.Y),
                                pointerBelowRight.Y - measuredFrom.Y);
                      EXPECT_GT(drawn.DAttache, 0) << "the pointer went right of the line";
                  }),
        {"MovingTheOrigin",
         halfScaleCabinet,
         command(Cmd::Origin),
         pointAt(measuredFrom),
         clickAt(measuredFrom),
         [](Cabinet c) { EXPECT_EQ(c.Dive0.Origine, measuredFrom); },
         measuredFrom,
         Cursor::Arrow,
         {.left = "Placer l'origine", .escape = "Fin"}},
        {"CopyingTheLooksOfARail",
         halfScaleCabinet,
         command(Cmd::CopyFormat),
         chooseModel,
         clickAt(onOtherRail),
         [](Cabinet c) {
             // The type and colour come from the model. The status text expected by this row is
             // taken from a fresh cabinet, so it describes the second rail as it was before the
             // copy.
             EXPECT_EQ(c.ListR[1].TypeRail, TTypeRail::trInoxJaune);
             EXPECT_EQ(c.ListR[1].Style.ColorInt, clRed);
             EXPECT_EQ(c.ListR[1].Champ.Text, "R02") << "a label is no look";
         },
         onOtherRail,
         CabinetCursor::RAIL_DEP,
         {},
         "Rail: " + halfScaleCabinet().ListR[1].TexteInfo("Folio 01", 0.5)},
        {"PlacingAnImage",
         halfScaleCabinet,
         definePicture,
         pointAt(measuredFrom),
         clickAt(measuredFrom),
         [](Cabinet c) {
             ASSERT_EQ(c.ListLo.size(), 1);
             EXPECT_EQ(c.ListLo[0].Pos, measuredFrom);
         },
         measuredFrom,
         Cursor::Arrow,
         {.left = "Placer", .escape = "Fin"}},
    };
}

} // namespace

// The rows are built when the tests are registered, before any of them runs, so building them must
// not need an open window.
INSTANTIATE_TEST_SUITE_P(ViewTools, CabinetGestures, testing::ValuesIn(viewGestures()), rowName);

} // namespace quimbel::mokran
