/*
 * Follows schematics to and from disk through the program's own commands: new, open, save, save
 * as, close, autosave and the file names handed over by a command line. The choosers, dialogs and
 * messages a command will raise are announced before it runs, in the order they come up. Results
 * are then checked both in the open document and by reading the file again. The last test closes
 * and restarts the program to see that customised tool bars are kept.
 */
#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/file/schematic_file.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAction>
#include <QToolBar>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::scratchPath;
using test::Ui;

class Files : public ZarvelTest {
protected:
    void addJunction(TPoint at)
    {
        window().selectTool(SchematicMode::mJonctionNew);
        click(at);
    }

    // Counts what is in the file on disk, not in the open document.
    static int junctionsIn(const QString& path) { return readSchematic(path).ListJ.size(); }
};

TEST_F(Files, ANewSchematicIsSavedClosedAndReopenedFromTheStartPage)
{
    photograph("start_page_first");
    expectDialog("Dlg119", [](Ui& ui) {
        ui.click("RB1").click("RBPo").type("EditNom", "Puissance").gallery("new_file").ok();
    });
    run(Cmd::New);
    EXPECT_EQ(schema().FileName, "Schéma 0");
    EXPECT_EQ(schema().ListFo[0].Nom, "Puissance");
    // The page chosen in the dialog is taller than it is wide.
    EXPECT_LT(schema().ListFo[0].DimPage.X, schema().ListFo[0].DimPage.Y);
    addJunction({4000, 4000});

    const QString path = scratchPath("départ moteur.kvs");
    // A new schematic has no file yet, so a plain Save goes through the chooser.
    expectChooser(path);
    run(Cmd::Save);
    const QString saved = savedText();
    EXPECT_FALSE(frame().commands().action(Cmd::Save).isEnabled());
    run(Cmd::Close);
    EXPECT_EQ(frame().activeChild(), nullptr);
    photograph("start_page");

    Ui(frame()).click("RecentFile");
    EXPECT_EQ(savedText(), saved);
}

TEST_F(Files, AFailedOrCancelledSaveKeepsTheWindowItsNameAndItsChanges)
{
    TSchema schematic = Sketch();
    // The folder "gone" is not created here, so the save has nowhere to write.
    schematic.FileName = scratchPath("gone/plan.kvs");
    open(schematic);
    addJunction({4000, 4000});

    // Closing raises two messages in this order: the question, then the failure that follows from
    // the answer Yes. The failure must stop the close.
    expectMessage("Sauver ce fichier ?", Answer::Yes);
    expectMessage("gone");
    EXPECT_FALSE(frame().close());
    // An empty path stands for a chooser that is cancelled.
    expectChooser({});
    run(Cmd::SaveAs);

    EXPECT_EQ(schema().FileName, schematic.FileName);
    EXPECT_TRUE(window().history().isModified());
}

TEST_F(Files, BackupCopiesMoveUpAtEachSave)
{
    open().options().Bak.UseAutreDir = false;
    for (const int x : {4000, 6000, 8000}) {
        addJunction({x, 4000});
        run(Cmd::Save);
    }
    // The saves hold 1, 2 and 3 junctions in turn. Copy 0 is the latest, with 3, and copy 2 has
    // been moved up twice and holds the first, with 1.
    EXPECT_EQ(junctionsIn(scratchPath("essai-0-kvs.bak")), 3);
    EXPECT_EQ(junctionsIn(scratchPath("essai-2-kvs.bak")), 1);
}

TEST_F(Files, AMissingOrDamagedFileGivesAMessageAndNoWindow)
{
    expectMessage("introuvable");
    frame().files().open(scratchPath("absent.kvs"));

    writeTextFile(scratchPath("texte.kvs"), u"Bonjour", TextEncoding::Utf8);
    expectMessage("texte.kvs");
    frame().files().open(scratchPath("texte.kvs"));
    EXPECT_TRUE(frame().windows().isEmpty());
}

TEST_F(Files, AFileCutShortOpensWithAWarningAndSavingOverItAsksFirst)
{
    // Cut just after the "¤#FIN¤" of a symbol, so that the file still ends with one.
    constexpr int lastLine = 993;
    const QByteArray example =
        readFile(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs");
    // Leaves end just after the 993rd line break, so first(end) keeps 993 whole lines. The example
    // must have at least that many: a failed search gives -1, which would put end back to 0.
    qsizetype end = 0;
    for (int line = 0; line < lastLine; ++line)
        end = example.indexOf('\n', end) + 1;
    const QString path = scratchPath("coupé.kvs");
    writeFileAtomically(path, example.first(end));

    expectMessage(QString("ligne %1, sans sa fin").arg(lastLine));
    frame().files().open(path);
    ASSERT_NE(frame().activeChild(), nullptr);
    EXPECT_EQ(schema().ListS.size(), 9) << "the symbols before the cut are shown";
    const QString report = journal().lines().join("\n");
    EXPECT_TRUE(report.contains("Fichier incomplet"));
    EXPECT_FALSE(report.contains("SUCCES"));
    photograph("cut_short_file");

    addJunction({4000, 4000});
    // The timer's handler is called directly instead of waiting for it. No message is expected
    // from it: the autosave leaves a file that was cut short alone and does not ask.
    frame().autosave().TimerSauverFichierTimer();
    expectMessage("Le remplacer par ce qui en a été lu", Answer::No);
    run(Cmd::Save);
    EXPECT_EQ(readFile(path), example.first(end)) << "neither the autosave nor a refusal wrote it";

    expectMessage("Le remplacer par ce qui en a été lu", Answer::Yes);
    run(Cmd::Save);
    // The file now has its ending, so reading it again no longer marks it as cut short.
    EXPECT_FALSE(readSchematic(path).readCutShort);
    addJunction({8000, 8000});
    run(Cmd::Save);
    EXPECT_EQ(junctionsIn(path), 2) << "once saved whole, it is saved without a question";
}

TEST_F(Files, TheOldFormatChosenOnSavingAsLastsUntilTheNextSaveAs)
{
    // Given to the chooser to pick the old format; 0, further down, picks the current one.
    constexpr int oldSchematic = 2;
    TSchema sketch = Sketch();
    // push_back returns the zone inside the sketch, so the two assignments below fill the stored
    // one. The expected lines must be built from it before the sketch is moved into open().
    TZoneTexte& zone = sketch.ListZt.push_back(TZoneTexte(0));
    zone.Pos = {4000, 4000};
    zone.Line = {"Départ", "moteur"};
    // Both expected lines come from the writer itself, one for each format, so the test does not
    // spell out the layout.
    const QString oldLine = toLine(ZoneLine{zone, FormatLigneZoneTexte::WithoutAttribute});
    const QString newLine = toLine(ZoneLine{zone, FormatLigneZoneTexte::WithAttribute});
    open(std::move(sketch));

    const QString path = scratchPath("ancien.kvs");
    expectChooser(path, oldSchematic);
    run(Cmd::SaveAs);
    EXPECT_TRUE(readTextFile(path).contains(oldLine));
    addJunction({8000, 8000});
    run(Cmd::Save);
    EXPECT_EQ(junctionsIn(path), 1);
    // The plain Save wrote the new junction and kept the old format chosen earlier.
    EXPECT_TRUE(readTextFile(path).contains(oldLine));

    expectChooser(path, 0);
    run(Cmd::SaveAs);
    EXPECT_TRUE(readTextFile(path).contains(newLine));
    EXPECT_FALSE(readTextFile(path).contains(oldLine));
}

TEST_F(Files, TheFolioOfTheCommandLineAppliesToThatFileOnly)
{
    writeSchematic(Sketch(3), scratchPath("un é.kvs"));
    writeSchematic(Sketch(3), scratchPath("deux.kvs"));
    // The name has a space and an accent, and the folio comes as a separate argument, "<2>".
    frame().receiveHandOver({scratchPath("un é.kvs"), "<2>"});
    EXPECT_EQ(window().activeFolio(), 2);

    expectChooser(scratchPath("deux.kvs"));
    run(Cmd::Open);
    // This file also has a folio 2, so landing on 0 shows that the earlier argument was not
    // applied again.
    EXPECT_EQ(window().activeFolio(), 0);
    EXPECT_EQ(frame().windows().size(), 2);
}

TEST_F(Files, AutosaveWaitsWhileTheDocumentIsBeingChanged)
{
    TChild& host = open();
    {
        // While this edit is open the autosave must write nothing; the same call after the closing
        // brace writes the file.
        Edit edit(host, "drag");
        frame().autosave().TimerSauverFichierTimer();
        EXPECT_FALSE(QFile::exists(schema().FileName));
    }
    frame().autosave().TimerSauverFichierTimer();
    EXPECT_TRUE(QFile::exists(schema().FileName));
}

TEST_F(Files, TheBarsAsCustomisedSurviveARestart)
{
    expectDialog("Personnaliser", [](Ui& ui) {
        ui.choose("Commandes", "Sauver sous").click("Ajouter").gallery("customize_bars").ok();
    });
    run(Cmd::CustomizeBars);
    frame().toolBars().bar("Bloc").hide();
    frame().close();

    restart();
    // Actions are compared by address, and both sides come from the restarted frame.
    EXPECT_EQ(frame().toolBars().bar("Fichier").actions().back(),
              &frame().commands().action(Cmd::SaveAs));
    EXPECT_TRUE(frame().toolBars().bar("Bloc").isHidden());
}

} // namespace quimbel::zarvel
