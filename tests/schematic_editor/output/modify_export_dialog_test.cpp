/*
 * Drives the dialog "Dlg122" through its two commands and checks what it leaves in the schematic,
 * the undo history, the journal and a scratch folder. The steps for a dialog and the answers to
 * its messages are registered first, and the command or click that brings them up comes after.
 * Tests that change the schematic go through confirmAfter(), which ends with OK, while the export
 * tests cancel once their files are written. What was written is then read back from disk.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/symbol/symbol_file.h"
#include "support/model/every_kind_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

class ModifyAndExport : public ZarvelTest {
protected:
    // The steps are handed over before run(), because run() is what opens the dialog they act on.
    void drive(std::function<void(Ui&)> steps)
    {
        expectDialog("Dlg122", std::move(steps));
        run(Cmd::ModifyAndExport);
    }

    // Resets the boxes before the caller's steps, so a test depends on what it ticks itself and
    // not on earlier settings. The confirmation has to be expected before ui.ok(), which raises
    // it.
    void confirmAfter(const std::function<void(Ui&)>& steps)
    {
        drive([&](Ui& ui) {
            steps(ui.click("BtnRaz").check("CBJournal", false));
            expectMessage("Le schéma va subir les opérations demandées", Answer::Yes);
            EXPECT_TRUE(ui.ok());
        });
    }
};

// Ticks a long list of operations for the preview alone. BtnRaz clears them again, so the final OK
// has nothing to carry out and asks for no confirmation.
TEST_F(ModifyAndExport, APreviewOrAnEmptyOkChangesNothing)
{
    open(everyKindSchematic());
    const QString before = savedText();
    drive([](Ui& ui) {
        for (const char* name :
             {"CB2", "CB3", "CB4", "CB5", "CB6", "CB7", "CB8", "CB200", "CBch3", "CB100", "CB101",
              "CB102", "CB300", "CB310", "CB320", "CB400", "CB410", "CB415", "CB500"})
            ui.check(name);
        expectDialog({}, [](Ui& preview) { preview.window<QDialog>().reject(); });
        ui.gallery("modify_export").click("BtnApercu").click("BtnRaz");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(savedText(), before);
    // Equal text would also result from a change that was taken back, so the history is checked
    // too.
    EXPECT_FALSE(window().history().isModified());
}

// Two operations run under one OK: the text far out at X 90000 disappears and the coil's Champ[1]
// takes the new font. A single undo has to bring back both.
TEST_F(ModifyAndExport, ChangesAreOneUndoStep)
{
    open(Sketch().coil("KM1", {4000, 4000}).text("Perdu", {90000, 4000}));
    const QString before = savedText();
    confirmAfter(
        [](Ui& ui) { ui.check("CB500").check("CB102").choose("CBoxPolice2", "Courier New"); });
    EXPECT_TRUE(schema().ListT.empty());
    EXPECT_EQ(schema().ListS[0].Champ[1].Police.Nom, "Courier New");
    EXPECT_TRUE(window().history().isModified());
    window().history().undo();
    EXPECT_EQ(savedText(), before);
}

// The first pass replaces the old bracket: "7 [ancien]" becomes "7 [Phase] [Anthracite]", with the
// designation and the named colour of the wire. The second pass strips the brackets and leaves
// "7".
TEST_F(ModifyAndExport, NumbersTakeAndLoseTheirWiresDesignationAndColour)
{
    const QString names = scratchPath("RGB.cor");
    // The name is keyed by the same red, green and blue values, 1, 2 and 3, that the wire below is
    // given.
    writeTextFile(names, u"[RGB/Color]\n1,2,3=Anthracite\n", TextEncoding::Utf16);
    // The number at X 4000 lies on the wire, which runs from X 2000 to 8000 at the same Y, so it
    // has a wire to take its words from.
    open(Sketch()
             .wire({2000, 4000}, {8000, 4000},
                   {.Designation = "Phase", .Color = TColor::rgb(1, 2, 3)})
             .number("7 [ancien]", {4000, 4000}));

    confirmAfter([&](Ui& ui) {
        ui.check("CB400").check("CB410").check("CB405").check("CB415").type("Edit415", names);
    });
    EXPECT_EQ(schema().ListN[0].Text, "7 [Phase] [Anthracite]");
    // CB400 and CB420 exclude each other: ticking the second has to untick the first.
    confirmAfter([](Ui& ui) { EXPECT_FALSE(ui.check("CB400").check("CB420").isChecked("CB400")); });
    EXPECT_EQ(schema().ListN[0].Text, "7");
}

TEST_F(ModifyAndExport, WritesBothMetafilesOfEachFolio)
{
    open(everyKindSchematic());
    const QDir folder(scratchPath("out"));
    folder.mkpath(".");
    drive([&](Ui& ui) {
        // Belongs to the first BtnCreer, clicked while neither format is ticked. The dialog stays
        // open after it, so the second click can export.
        expectMessage("Il faut sélectionner au moins un format");
        ui.type("path", folder.path()).click("RB110E").click("BtnCreer");
        ui.check("CBWMF").check("CBEMF").click("BtnCreer").cancel();
    });

    // Two formats for three folios make six files; the pattern "?mf" matches both wmf and emf.
    EXPECT_EQ(folder.entryList({"* - Folio 0?.?mf"}).size(), 6);
    const QByteArray emf = readFile(folder.filePath(folder.entryList({"*.emf"}).value(0)));
    // An EMF header carries the signature " EMF" in bytes 40 to 43, so this tells a real metafile
    // from one that merely has the extension.
    EXPECT_EQ(emf.mid(40, 4), " EMF");
}

// Exports to two formats with one click and expects both in the same journal page, along with the
// name of the font that could not be found.
TEST_F(ModifyAndExport, MetafilesAndCadFilesMakeOneReport)
{
    TSchema schematic = Sketch().text("Départ moteur", {4000, 4000});
    schematic.ListT[0].Police.Nom = "Introuvable";
    open(std::move(schematic));
    const QDir folder(scratchPath("out"));
    folder.mkpath(".");
    drive([&](Ui& ui) {
        ui.type("path", folder.path()).check("CBWMF").check("CBDXF");
        // Answering Yes lets the export go on despite the missing font; both files are still
        // expected below.
        expectMessage("police vide et/ou absente", Answer::Yes);
        ui.click("BtnCreer").cancel();
    });

    EXPECT_EQ(folder.entryList({"*.wmf"}).size(), 1);
    EXPECT_EQ(folder.entryList({"*.dxf"}).size(), 1);
    const QString report = journal().page();
    EXPECT_TRUE(report.contains(".wmf")) << report.toStdString();
    EXPECT_TRUE(report.contains("Exportation au format DXF, DWG et autres formats"));
    // The journal page is HTML, so the accented letter is looked for as an entity.
    EXPECT_TRUE(report.contains("Folio export&eacute;: "));
    EXPECT_TRUE(report.contains("Introuvable"));
    EXPECT_TRUE(report.contains(".dxf"));
}

TEST_F(ModifyAndExport, TheWholeSchematicExportOpensOnItsPage)
{
    open();
    // Registered directly and not through drive(), which would run the other command.
    expectDialog("Dlg122", [](Ui& ui) {
        EXPECT_TRUE(ui.isShown("CBWMF"));
        ui.gallery("export_schematic").cancel();
    });
    run(Cmd::ExportSchematic);
}

// The slash in "24V/DC" cannot stand in a file name, so the pattern below accepts any one
// character in its place. Of the two coils, KM1 gets a file, while K1.2 is left out and reported
// in the journal because of its dot.
TEST_F(ModifyAndExport, WritesPicturesAndSymbols)
{
    open(Sketch().named("24V/DC").coil("KM1", {4000, 4000}).coil("K1.2", {8000, 4000}));
    const QDir folder(scratchPath("out"));
    folder.mkpath(".");
    drive([&](Ui& ui) {
        ui.type("Edit3", folder.path()).type("SNPng", "210").click("RBpngY").click("BtnPng");
        ui.type("Edit1", folder.path()).click("RB1").click("BtnSauver").cancel();
    });

    const QStringList pictures = folder.entryList({"* - Folio 01 ( 24V?DC ).png"});
    ASSERT_EQ(pictures.size(), 1);
    // The height is set to 210 pixels and the width follows the folio's proportions: 210 * 297 /
    // 210 = 297.
    EXPECT_EQ(QImage(folder.filePath(pictures[0])).size(), QSize(297, 210));
    EXPECT_EQ(folder.entryList({"*.xsy"}), QStringList{"KM1.xsy"});
    EXPECT_EQ(readSymbolFile(folder.filePath("KM1.xsy")).Nom(), "KM1");
    EXPECT_TRUE(journal().page().contains("Ce nom comporte 2 points"));
}

} // namespace
} // namespace quimbel::zarvel
