/*
 * Works the arc and simple shape dialogs as a user would and compares what they show with what
 * reaches the symbol. Each test first gives expectDialog the actions to perform, then makes the
 * call that opens the dialog, and checks the symbol once that call has returned. Fields are in
 * millimetres and the model in hundredths, so 3 typed becomes 300. OK must give the new values, in
 * one undo step where the symbol changes, and Cancel must give none.
 */
#include "object_dialog_test.h"

#include "core/widgets/controls/angle_selector.h"
#include "core/widgets/controls/page_control.h"
#include "symbol_editor/dialogs/objects/simple_shapes.h"

#include <QTest>

namespace quimbel::plenor {

using ArcAndShapeDialogs = ObjectDialogTest;

TEST_F(ArcAndShapeDialogs, TheArcsAnglesComeFromItsSelectorsAndEqualEndsMakeACircle)
{
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier un arc de cercle");
        EXPECT_EQ(ui.text("SN3"), "3");
        // Clicking the round selector sets the start angle, and the number field beside it has to
        // follow.
        QTest::mouseClick(&ui.get<TRond>("RondD"), Qt::LeftButton, {}, {40, 10});
        EXPECT_EQ(ui.text("SND"), "90");
        ui.type("SNF", "90").click("Button4");
        EXPECT_EQ(ui.get<TRond>("RondF").Angle(), 90);
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(modifyArcShape(window(), 0));
    const TArc& arc = symbol().LAr[0];
    EXPECT_EQ(arc.Debut, 0);
    // A start equal to the end is stored as the full turn from 0 to 360, since 90 to 90 would have
    // no length.
    EXPECT_EQ(arc.Fin, 360);
    // No radius is typed: SN3 opens at 3, and after Button4 the arc has 400 units, 4 mm.
    EXPECT_EQ(arc.Rayon, 400);
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Modifier un arc de cercle");
}

TEST_F(ArcAndShapeDialogs, TheFillStyleWaitsForOk)
{
    // The whole saved text is compared, so a change to any saved property would show, not just one
    // to the fill.
    const QString before = savedText();
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        ui.choose("CBStyleArc", "Plein").choose("CBStyleTrait", 2);
        EXPECT_TRUE(ui.isShown("Lab1Pixel"));
        ui.cancel();
    });
    EXPECT_FALSE(modifyArcShape(window(), 0));
    EXPECT_EQ(savedText(), before);
}

TEST_F(ArcAndShapeDialogs, APlacedArcKeepsItsAnglesForTheNextOne)
{
    TArc arc;
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Placer un arc de cercle");
        ui.type("SND", "45").type("SNF", "180").type("SN3", "2");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(askArc(window(), arc));
    EXPECT_EQ(arc.Debut, 45);
    EXPECT_EQ(arc.Fin, 180);
    EXPECT_EQ(arc.Rayon, 200);
    // askArc only fills in the caller's arc. The symbol is untouched, so there is no step yet.
    EXPECT_EQ(window().history().undoCount(), 0);

    // Depends on the OK above: the angles accepted there are offered again.
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        EXPECT_EQ(ui.get<TRond>("RondD").Angle(), 45);
        EXPECT_EQ(ui.text("SNF"), "180");
        ui.cancel();
    });
    EXPECT_FALSE(askArc(window(), arc));
}

TEST_F(ArcAndShapeDialogs, TheArcPreviewHasNoGridWhenTooDense)
{
    test::expectDialog("Dlg03", [](test::Ui& ui) {
        ui.type("SN3", "61");
        // The caption under the preview is set while it paints, and grab() makes it paint now.
        ui.get<QWidget>("Image").grab();
        EXPECT_EQ(ui.text("LabG"), "Grille : Absente ( trop dense )");
        ui.type("SN3", "0.01");
        ui.get<QWidget>("Image").grab();
        EXPECT_EQ(ui.text("LabG"), "Grille : 1 mm");
        ui.cancel();
    });
    modifyArcShape(window(), 0);
}

TEST(SimpleShapes, CornersLieWhereTheSizesAndTheRotationSay)
{
    const TPoint o{1000, 1000};
    using Corners = std::vector<TPoint>;
    EXPECT_EQ(rectangleCorners(o, 300, 300, true),
              (Corners{{850, 850}, {1150, 850}, {1150, 1150}, {850, 1150}}));
    // Half of 301 is cut to 150, so the corners are those of 300.
    EXPECT_EQ(rectangleCorners(o, 301, 301, true),
              (Corners{{850, 850}, {1150, 850}, {1150, 1150}, {850, 1150}}));
    // Not centred, the origin is itself the first corner.
    EXPECT_EQ(rectangleCorners(o, 300, 200, false),
              (Corners{{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}}));
    // The size is in millimetres from corner to opposite corner: half of 40 mm is 2000 units, from
    // 1000 to 3000.
    const Corners hexagon = hexagonCorners(o, 40, 30);
    ASSERT_EQ(hexagon.size(), 6u);
    EXPECT_EQ(hexagon[1], (TPoint{1000, 3000})); // Straight below the origin, Y down.
}

TEST_F(ArcAndShapeDialogs, AShapeIsOneStepAndACancelledOneNone)
{
    // The sample may have outlines of its own, so the new ones are counted from here.
    const std::size_t outlines = symbol().LCo.size();
    test::expectDialog("Dlg26", [](test::Ui& ui) { ui.cancel(); });
    run(Cmd::PlaceSimpleShape);
    EXPECT_EQ(window().history().undoCount(), 0);

    test::expectDialog("Dlg26", [](test::Ui& ui) {
        ui.type("SNX", "3").type("SNY", "2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::PlaceSimpleShape);
    ASSERT_EQ(symbol().LCo.size(), outlines + 4);
    const TPoint o = window().referenceOrigin();
    // 3 by 2 mm is 300 by 200 units, centred on the reference origin: half of each is taken off.
    EXPECT_EQ(symbol().LCo[outlines].A1, (TPoint{o.X - 150, o.Y - 100}));
    EXPECT_EQ(symbol().LCo[outlines + 3].A2, symbol().LCo[outlines].A1);
    EXPECT_EQ(symbol().LCo[outlines].Width, 20);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(ArcAndShapeDialogs, AHexagonIsChosenByItsPage)
{
    const std::size_t outlines = symbol().LCo.size();
    test::expectDialog("Dlg26", [](test::Ui& ui) {
        // The page in front decides the shape, so it is brought forward before its fields are
        // filled.
        ui.get<TJppPageControl>("JPP").setCurrentIndex(1);
        ui.type("SND", "10").type("SN1", "0.5");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::PlaceSimpleShape);
    ASSERT_EQ(symbol().LCo.size(), outlines + 6);
    EXPECT_EQ(symbol().LCo[outlines].Width, 50);
}

} // namespace quimbel::plenor
