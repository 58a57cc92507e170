/*
 * Checks the dialogs of lines, curves, arrow texts and pictures: what waits for OK, what is
 * offered again for the next drawing, and what a single undo takes back. Commands and clicks go
 * through the editor, with the answers to a dialog registered before the action that opens it.
 * Results are read from the schema's lists or by comparing saved text. Widths are typed in
 * millimetres and stored in hundredths, so 0.7 becomes 70.
 */
#include "core/editor/dialogs/drawing/line_style_button.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

using DrawingDialogs = ZarvelTest;

TEST_F(DrawingDialogs, TheCurrentStyleIsKeptOnlyAfterOkAndGoesToNewDrawings)
{
    open();
    expectDialog("Dlg108ZV", [](Ui& ui) { ui.type("SN1", "0.7").gallery("line_style").ok(); });
    run(Cmd::LineStyle);
    expectDialog("Dlg108ZV", [](Ui& ui) { ui.type("SN1", "3").cancel(); });
    run(Cmd::LineStyle);
    // The line of a table or a frame is not the drawing tool's.
    TTraitStyle tableLine;
    // This style belongs to the caller: the 2 mm go to tableLine as 200 and must not reach the
    // drawing tool.
    expectDialog("Dlg108ZV", [](Ui& ui) { ui.type("SN1", "2").ok(); });
    EXPECT_TRUE(chooseLineStyle(window(), tableLine));
    EXPECT_EQ(tableLine.Width, 200);

    // The style has to survive a restart, so it is stored and not merely held by the window. The
    // 70 below is the accepted 0.7, neither the cancelled 3 nor the table's 2.
    restart();
    open();
    expectMessage("n'est pas un conducteur électrique");
    run(Cmd::Line);
    click({4000, 4000});
    click({8000, 4000});
    EXPECT_EQ(schema().ListDst[0].Style.Width, 70);
}

TEST_F(DrawingDialogs, ImposedDimensionsAndSpreadLinesWaitForOk)
{
    // The same line stands on both folios, so a change spread beyond the clicked one can be seen
    // on the other.
    open(Sketch(2).line({4000, 4000}, {8000, 4000}).on(1).line({4000, 4000}, {8000, 4000}));
    const QString before = savedText();
    // Makes the same edits for the cancelled and the accepted run, and returns the Ui so that the
    // caller can end the chain with cancel or ok.
    const auto change = [](Ui& ui) -> Ui& {
        ui.type("SNL1", "20").type("SNL2", "90").click("BtnDimLi");
        return ui.type("SN1", "1.5").check("CBApp1").click("RB110");
    };
    run(Cmd::Modify);
    expectDialog("Dlg108ZV", [&](Ui& ui) { change(ui).gallery("drawing_style").cancel(); });
    click({6000, 4000});
    EXPECT_EQ(savedText(), before);

    expectDialog("Dlg108ZV", [&](Ui& ui) { change(ui).check("CBCartouche").ok(); });
    click({6000, 4000});
    // The line starts at (4000, 4000). A length of 20 mm at 90 degrees goes up by 2000, and Y
    // grows downward, so it ends at (4000, 2000).
    EXPECT_EQ(schema().folio(0).LCartoucheDst[0].A2, (TPoint{4000, 2000}));
    // The clicked line has moved to the title block, so entry 0 is now the line of the second
    // folio. Its width of 150 comes from the spread.
    EXPECT_EQ(schema().ListDst[0].Style.Width, 150);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(DrawingDialogs, CurvesChainAndShareTheirLooks)
{
    open();
    run(Cmd::Curve);
    // Three clicks give two curves, as the end of the first is also the start of the second.
    for (const int x : {4000, 8000, 12000})
        click({x, 4000});
    run(Cmd::Modify);
    expectDialog("Dlg108ZV", [](Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("CBCartouche"));
        ui.type("SN1", "0.4").choose("CBextrem1", 2).check("CBox").gallery("curve_style").ok();
    });
    click({4000, 4000});
    ASSERT_EQ(schema().ListDcb.size(), 2);
    // The chosen end belongs to the clicked curve alone, while the width of 0.4 mm reaches its
    // neighbour as 40.
    EXPECT_TRUE(schema().ListDcb[0].HasExtremiteA1());
    EXPECT_FALSE(schema().ListDcb[1].HasExtremiteA1());
    EXPECT_EQ(schema().ListDcb[1].Width, 40);
}

TEST_F(DrawingDialogs, TheTextOfAnArrowFollowsItsLineAndIsOfferedAgain)
{
    open();
    run(Cmd::VoltageArrow);
    click({4000, 8000});
    expectDialog("Dlg106", [](Ui& ui) {
        EXPECT_FALSE(ui.isShown("RBflC"));
        ui.type("Edit1", "400 V").click("RBflD").gallery("caption").ok();
    });
    click({8000, 4000});
    EXPECT_EQ(schema().ListDat[0].Tipe, TDessinAvecTexte::dat_flD);
    // The arrow goes from (4000, 8000) to (8000, 4000), as far across as up, so its text is turned
    // by 45 degrees.
    EXPECT_EQ(schema().ListDat[0].Police.Angle, 45);

    // A second arrow is started only to see what its dialog offers. It is cancelled, so the list
    // keeps one entry.
    click({4000, 12000});
    expectDialog("Dlg106", [](Ui& ui) {
        EXPECT_EQ(ui.text("Edit1"), "400 V");
        EXPECT_TRUE(ui.isChecked("RBflD"));
        ui.cancel();
    });
    click({8000, 12000});
    EXPECT_EQ(schema().ListDat.size(), 1);
}

TEST_F(DrawingDialogs, ACaptionRefusesTheFieldSeparators)
{
    open();
    const QString before = savedText();
    run(Cmd::VoltageArrow);
    click({4000, 8000});
    expectDialog("Dlg106", [](Ui& ui) {
        // The middle dot is refused, and the failed OK leaves the dialog open. It must be
        // cancelled for the click that opened it to return.
        ui.type("Edit1", "400·V");
        test::expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    click({8000, 4000});
    EXPECT_EQ(savedText(), before);
}

TEST_F(DrawingDialogs, ThePopUpChangesTheDrawingOrder)
{
    open(Sketch().line({4000, 4000}, {8000, 4000}).line({4000, 6000}, {8000, 6000}));
    run(Cmd::Modify);
    test::expectMenu("Mettre devant");
    rightClick({6000, 4000});
    // The end of the list is the front of the drawing. The lines differ in height, so Y tells
    // which one moved.
    EXPECT_EQ(schema().ListDst.back().A1.Y, 4000);
    test::expectMenu("Mettre derrière");
    rightClick({6000, 4000});
    EXPECT_EQ(schema().ListDst.front().A1.Y, 4000);
}

TEST_F(DrawingDialogs, AnImageTakesItsSizeFromItsResolutionAndIsAligned)
{
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // 11811 dots per metre is 300 dpi, so 600 by 300 pixels measure 50.8 by 25.4 mm.
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    const QString path = test::scratchPath("logo.png");
    ASSERT_TRUE(picture.save(path));

    open();
    expectDialog("Dlg132", [&](Ui& ui) {
        expectMessage("Il faut sélectionner un fichier");
        EXPECT_FALSE(ui.ok());
        EXPECT_EQ(ui.type("Edit1", path).click("BtnActualiser").text("PanTaille"),
                  "50.8 x 25.4 mm");
        // A width of 10 mm shrinks the picture by 50.8 / 10, about 5.1. The height follows in
        // proportion, and the ratio above 3 brings the warning.
        EXPECT_THAT(ui.type("SN1", "10").text("PanInfo").toStdString(),
                    testing::HasSubstr("L: 5.1, H: 5.1: Un coefficient > 3"));
        EXPECT_TRUE(ui.gallery("image").ok());
    });
    run(Cmd::Image);
    click({4000, 4000});
    // 10 by 5 mm from the clicked point: 4000 + 1000 and 4000 + 500.
    EXPECT_EQ(schema().ListLo[0].CalculerTaille(), (TTaille{4000, 4000, 5000, 4500}));

    run(Cmd::Modify);
    const QString placed = savedText();
    expectDialog("Dlg132", [&](Ui& ui) {
        // Two refusals in one dialog: a file that does not exist, then a name with a reserved
        // character. Neither may touch the picture already placed.
        ui.check("CBHg").type("Edit1", test::scratchPath("perdue.png"));
        expectMessage("Ce fichier est introuvable.");
        EXPECT_FALSE(ui.ok());
        ui.type("Edit1", QString("logo") + QChar(0xA4) + ".png");
        expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.ok());
        EXPECT_EQ(savedText(), placed);
        ui.cancel();
    });
    click({4400, 4200});
    EXPECT_EQ(savedText(), placed);
    expectDialog("Dlg132", [](Ui& ui) { ui.check("CBHg").check("CBHd").check("CBVh").ok(); });
    click({4400, 4200});
    // CBHd is ticked after CBHg and decides the side: the picture's right edge is at 400 + 29700,
    // so its left is 1000 less. CBVh sets the top to 400.
    EXPECT_EQ(schema().ListLo[0].Pos, (TPoint{400 + 29700 - 1000, 400}));
}

TEST_F(DrawingDialogs, APastedPictureIsSavedBesideASavedDocumentOnly)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    expectDialog("Dlg119", [](Ui& ui) { ui.click("RB1").ok(); });
    run(Cmd::New);
    expectMessage("le dossier du schéma n'est pas encore défini");
    run(Cmd::PasteImage);

    // The picture is saved in the document's folder, so pasting needs a document with a path. This
    // gives it one without writing the document.
    window().markSavedAs(test::scratchPath("projet.kvs"));
    run(Cmd::PasteImage);
    click({4000, 4000});
    const TLogoQH& image = schema().ListLo[0];
    EXPECT_TRUE(image.FichierValide);
    EXPECT_TRUE(image.Fichier.startsWith(test::scratchPath("Image_Collée_")));
    // 100 by 50 pixels become 2000 by 1000 units, which puts the far corner at (6000, 5000).
    EXPECT_EQ(image.Angle(3), (TPoint{6000, 5000}));
}

} // namespace quimbel::zarvel
