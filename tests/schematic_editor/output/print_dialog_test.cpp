/*
 * Tests printing and PDF output, mostly through the dialog "Dlg114" and once by calling
 * sendToPrinter() directly. inDialog() opens the dialog, runs the steps of the test and closes it
 * by rejecting, so whatever is checked afterwards has to survive that. Written files are examined
 * with the command line tools qpdf, pdfinfo and pdftotext. Tests whose page sizes would depend on
 * a real printer are skipped when one is present.
 */
#include "core/editor/dialogs/output/print/send_to_printer.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/printer/printer.h"
#include "support/foundation/pdf_tools.h"
#include "support/model/every_kind_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QPrinter>

namespace quimbel::zarvel {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;
using testing::HasSubstr;
using testing::Not;

class Printing : public ZarvelTest {
protected:
    // Steps must leave the dialog open, since it is rejected here after they return.
    void inDialog(const std::function<void(Ui&)>& drive)
    {
        expectDialog("Dlg114", [&](Ui& ui) {
            drive(ui);
            ui.window<QDialog>().reject();
        });
        run(Cmd::Print);
    }

    // Returns the raw output of the tool, line end included, which is why callers compare with
    // "3\n" and the like.
    static std::string pageCount(const QString& path)
    {
        return test::toolOutput("qpdf", {"--show-npages", path});
    }
};

// Text is left out by unticking CBKind8, while the coil on the third folio must still appear. All
// three folios give a page, even the second, which is empty.
TEST_F(Printing, WritesTheChosenFoliosAndKindsToPdf)
{
    open(Sketch(3).text("Consigne", {4000, 4000}).on(2).coil("KM7", {4000, 4000}));
    const QString path = scratchPath("plan.pdf");
    inDialog([&](Ui& ui) {
        ui.click("RB110").check("CBKind8", false);
        expectChooser(path);
        ui.click("BtnGenerer");
    });

    EXPECT_EQ(pageCount(path), "3\n");
    EXPECT_THAT(test::pdfText(path), testing::AllOf(HasSubstr("KM7"), Not(HasSubstr("Consigne"))));
    EXPECT_FALSE(window().history().isModified());
    // Read from the file and not from memory: the PDF settings have to be stored although the
    // dialog was rejected.
    const TCAOIniFile kept(CheminFichierIni(SettingsFile::Dialogs));
    EXPECT_EQ(kept.ReadInteger("WP-PDF", "cbtto"), 40);
    EXPECT_EQ(kept.ReadString("WP-PDF", "info2"), "Veltrano");
}

TEST_F(Printing, AFolderThatCannotBeWrittenIsReported)
{
    open();
    inDialog([](Ui& ui) {
        // On Linux no ordinary file can be created under /proc, whatever the rights of the user,
        // so the write is bound to fail.
        expectChooser("/proc/plan.pdf");
        expectMessage("Impossible d'enregistrer le fichier");
        ui.check("CBPdfOuvrir").click("BtnGenerer");
    });
}

// The text at X 90000 is outside the folio, and the Yes deletes it before any file is chosen.
TEST_F(Printing, DeletingObjectsOutsideIsAnUndoStep)
{
    open(Sketch().text("Perdu", {90000, 4000}));
    inDialog([](Ui& ui) {
        expectMessage("en dehors des folios", Answer::Yes);
        // The chooser gets an empty path, yet the deletion agreed to before it must stand and be
        // undoable.
        expectChooser({});
        ui.click("BtnGenerer");
    });
    EXPECT_TRUE(schema().ListT.empty());
    EXPECT_TRUE(window().history().canUndo());
    EXPECT_TRUE(window().history().isModified());
}

// Collating is refused while the two folios differ in orientation. Without it the job goes
// through: 3 copies of 2 folios make 6 pages.
TEST_F(Printing, CopiesGoToTheBuiltInPrinterButMixedLayoutsAreNotCollated)
{
    if (ImprimantePresente())
        GTEST_SKIP() << "It would use this machine's paper.";
    TSchema mixed = Sketch(2);
    mixed.folio(1).Orientation = TPrinterOrientation::poPortrait;
    open(mixed);
    const QString path = scratchPath("printed.pdf");
    inDialog([&](Ui& ui) {
        expectMessage("doivent avoir la même mise en page");
        ui.click("RB110").type("SNCopie", "3").check("CBAssemble").click("BtnImprimer");
        // Expected after the refused attempt, which must stop before it asks for a file.
        expectChooser(path);
        ui.check("CBAssemble", false).click("BtnImprimer");
    });
    EXPECT_EQ(pageCount(path), "6\n");
}

TEST_F(Printing, WithNoPrinterEachPageOfTheFileHasItsFoliosSize)
{
    if (ImprimantePresente())
        GTEST_SKIP() << "It would use this machine's paper.";
    TSchema sizes = Sketch(2);
    // Sizes are in hundredths of a millimetre: 297 by 420 mm is 842 by 1191 points, at 72 points
    // to 25.4 mm. The first folio keeps its default of 297 by 210 mm, or 842 by 595 points.
    sizes.folio(1).AffecterDimPage({.X = 29700, .Y = 42000});
    open(sizes);
    const QString path = scratchPath("printed_sizes.pdf");
    inDialog([&](Ui& ui) {
        expectChooser(path);
        ui.click("RB110").click("BtnImprimer");
    });

    // As the preview shows them: the file takes each folio whole.
    const std::string pages = test::toolOutput("pdfinfo", {"-l", "2", path});
    EXPECT_THAT(pages, HasSubstr("1 size:  842 x 595"));
    EXPECT_THAT(pages, HasSubstr("2 size:  842 x 1191"));
}

// The text is on the second folio, as on() counts from 0, and is looked for on page 2 of the file.
TEST_F(Printing, ThePrinterTurnsWithTheFolioAndIsLeftAsItWas)
{
    if (ImprimantePresente())
        GTEST_SKIP() << "It would use this machine's paper.";
    const TSchema schematic = Sketch(2).on(1).text("Consigne", {25800, 4000});
    const QString path = scratchPath("spooled.pdf");
    activePrinter().setOutputFileName(path);
    // Taken after the output file is set, so that the comparison at the end covers what
    // sendToPrinter() does and nothing else.
    const QPageLayout before = activePrinter().pageLayout();
    sendToPrinter(planPrintJobs(sheetsOf(schematic, {0, 1}), 1, true), {});

    // 254 mm from the edge of the paper.
    EXPECT_THAT(test::toolOutput("pdftotext", {"-f", "2", "-bbox", path, "-"}),
                testing::ContainsRegex("xMin=.(719\\.9|720\\.0)[^>]*>Consigne"));
    EXPECT_EQ(activePrinter().pageLayout(), before);
}

// Kind 26 is unticked in the outer dialog, so the order dialog shows it as "[ Non ]", but it can
// still be moved.
TEST_F(Printing, TheOrderDialogMovesKindsAndShowsThoseLeftOut)
{
    open();
    expectDialog("Dlg114", [](Ui& ui) {
        expectDialog("Dlg149ZV", [](Ui& order) {
            EXPECT_EQ(order.items("LB").value(4), "[ Non ]  Cadre repère");
            // Kind 26 goes from place 4 to the top, cannot rise further, then drops by one: 0, 1,
            // 2, 25, 26 becomes 26, 0, 1, 2, 25 and finally 0, 26, 1, 2, 25.
            order.choose("LB", 4).click("BtnPremier").click("BtnMonter").click("BtnDescendre");
            order.gallery("print_order").ok();
        });
        ui.check("CBKind26", false).click("BtnOrdre").window<QDialog>().reject();
    });
    run(Cmd::Print);
    // The order was confirmed in the inner dialog, so it is kept although the outer one was
    // rejected.
    const PrintOrder& order = window().options().Impression.Ordre;
    EXPECT_THAT(std::vector(order.begin(), order.begin() + 5),
                testing::ElementsAre(0, 26, 1, 2, 25));
}

// BtnSuivant leads from folio 1 to 2 and the first Right key to 3. The second key finds no further
// folio and gives the message. Back in the dialog, the label must follow the page that the preview
// reached.
TEST_F(Printing, ThePreviewTurnsThePagesOfTheSelection)
{
    open(everyKindSchematic());
    inDialog([](Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("BtnSuivant"));
        ui.click("RB110").check("CBPdfListe").gallery("print").click("BtnSuivant");
        expectDialog("Dlg147", [](Ui& preview) {
            QTest::keyClick(&preview.window(), Qt::Key_Right);
            QTest::keyClick(&preview.window(), Qt::Key_Right);
            EXPECT_TRUE(preview.text("PanInfo").startsWith("Pas de folio suivant:"));
            preview.gallery("print_preview").window<QDialog>().reject();
        });
        ui.click("BtnApercu");
        EXPECT_EQ(ui.text("LabFolio"), "Folio 3");

        expectDialog("PdfProperties",
                     [](Ui& properties) { properties.gallery("pdf_properties").ok(); });
        ui.click("BtnPdfProprietes");
    });
}

} // namespace
} // namespace quimbel::zarvel
