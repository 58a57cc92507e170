/*
 * Drives the dialog that changes a cabinet in bulk and exports it, and checks the objects, the
 * undo history, the journal and the files written. The tests go through drive(), which opens the
 * dialog with its operations cleared, and those that accept changes with a confirmation mostly add
 * confirmAfter(). Changes to the cabinet happen on OK, while exports and the saving of symbols
 * have buttons of their own, so those tests leave by Cancel.
 */
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/form_dialog.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

// Goes by the nature of the text and not by its wording, so old and newly added dimensions are
// counted alike.
int ductDimensions(const TArmoire& cabinet)
{
    return int(std::ranges::count_if(cabinet.ListT, [](const TTexte& text) {
        return text.NatureObjet == TNatureObjet::noMK_DimensionGoulotte;
    }));
}

/// Every kind of object, and an old length text beside the ducts of folio 0.
TArmoire cabinetWithOldDimension()
{
    TArmoire cabinet = everyKindCabinet();
    TTexte& old = cabinet.ListT.push_back(TTexte(0));
    old.Text[0] = "999 mm";
    old.NatureObjet = TNatureObjet::noMK_DimensionGoulotte;
    return cabinet;
}

class ModifyAndExportCabinet : public MokranTest {
protected:
    // BitBtn8 clears the chosen operations and CBJournal is switched off before the test's own
    // steps, so each test ticks just what it needs. It doesn't clear everything: CB201, for one,
    // keeps its tick.
    void drive(Cmd command, const std::function<void(Ui&)>& steps)
    {
        expectDialog("Dlg122",
                     [&](Ui& ui) { steps(ui.click("BitBtn8").check("CBJournal", false)); });
        run(command);
    }

    /// OK after the question, which must hold `line`.
    void confirmAfter(const std::function<void(Ui&)>& steps, const QString& line)
    {
        // The question is registered after the steps and just before OK, because its wording
        // depends on what they have ticked.
        drive(Cmd::ModifyAndExport, [&](Ui& ui) {
            steps(ui);
            expectMessage("L'armoire va subir les opérations demandées: \r\r - " + line,
                          Answer::Yes);
            EXPECT_TRUE(ui.ok());
        });
    }
};

TEST_F(ModifyAndExportCabinet, TheWholeCabinetCommandOpensTheCadExportPage)
{
    open(everyKindCabinet());
    drive(Cmd::ExportCabinet, [](Ui& ui) {
        const TJppPageControl* pages = ui.window<FormDialog>().pages();
        EXPECT_EQ(pages->title(pages->currentIndex()), "Export DXF et autres");
        ui.cancel();
    });
}

TEST_F(ModifyAndExportCabinet, APreviewOrAnEmptyOkChangesNothing)
{
    open(cabinetWithOldDimension());
    const QString before = savedText();
    drive(Cmd::ModifyAndExport, [](Ui& ui) {
        // Ten operations are ticked for the preview, then BitBtn8 clears them, so the OK that
        // follows has nothing to apply and asks no question.
        for (const char* name :
             {"CB2", "CB3", "CB4", "CB5", "CB100", "CB101", "CB102", "CB200", "CB203", "CB500"})
            ui.check(name);
        expectDialog({}, [](Ui& preview) { preview.window<QDialog>().reject(); });
        ui.gallery("cabinet_modify_export").click("SpeedButton1").click("BitBtn8");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(ModifyAndExportCabinet, DuctLengthsReplaceTheOldOnesInOneUndoStep)
{
    open(cabinetWithOldDimension());
    const QString before = savedText();
    confirmAfter(
        [](Ui& ui) { ui.check("CB200").check("CB203").click("RB110G"); },
        "Ajouter un texte : Dimension de la goulotte ( Supprimer les dimensions existantes )");
    // One text per duct: if the old "999 mm" had stayed beside the new ones, the count would be
    // one too high. The loop then makes sure that it is not the old text that survived.
    EXPECT_EQ(ductDimensions(cabinet()), int(cabinet().ListG.size()));
    for (const TTexte& text : cabinet().ListT)
        EXPECT_NE(text.Text[0], "999 mm");
    EXPECT_TRUE(window().history().isModified());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ModifyAndExportCabinet, OldDimensionsStayWithoutNewOnes)
{
    open(cabinetWithOldDimension());
    const QString before = savedText();
    drive(Cmd::ModifyAndExport, [](Ui& ui) {
        // The box keeps its tick while the duct texts are not chosen, and asks nothing.
        ui.check("CB200").check("CB203").check("CB200", false);
        EXPECT_TRUE(ui.ok());
    });
    // CB203 alone must not delete: removing old dimensions depends on CB200, and with that
    // unticked the old text is kept and no undo step is made.
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(ModifyAndExportCabinet, DoublingWinsOverHalvingAndAnEmptyDuctSelectionIsRefused)
{
    open(everyKindCabinet());
    const QString before = savedText();
    const int width = cabinet().ListS[0].CalculerTaille().width();
    drive(Cmd::ModifyAndExport, [](Ui& ui) {
        // The folio selection of the ducts is reached through the parent of one of its buttons.
        // The cast gives null if that parent is of another class, hence the check before it is
        // used.
        auto* ducts = dynamic_cast<FolioScope*>(ui.get("BFG").parentWidget());
        ASSERT_NE(ducts, nullptr);
        ducts->setFolios({});
        ui.check("CB200");
        expectMessage("Goulotte / Ajouter un texte : Dimension de la goulotte");
        EXPECT_FALSE(ui.ok());
        // Unticking CB200 lifts the refusal, as an empty duct selection matters only while a duct
        // operation is chosen.
        ui.check("CB200", false).check("CB1").check("CB2");
        expectMessage("Multiplier la taille par 2", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    // With both sizes ticked only the doubling is applied: applying both would give back the old
    // width, and halving alone would give half of it.
    EXPECT_EQ(cabinet().ListS[0].CalculerTaille().width(), 2 * width);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ModifyAndExportCabinet, TheDuctDetailsFollowTheirBoxButTheUnitMAndRazLeavesThem)
{
    open(everyKindCabinet());
    drive(Cmd::ModifyAndExport, [](Ui& ui) {
        for (const char* name : {"Lab200", "RB200a", "RB200b", "SP200", "CB201", "CB203"})
            EXPECT_FALSE(ui.isEnabled(name)) << name;
        EXPECT_TRUE(ui.isEnabled("RB200c"));
        ui.check("CB200").check("CB201");
        EXPECT_TRUE(ui.isEnabled("RB200a"));
        ui.click("BitBtn8");
        EXPECT_FALSE(ui.isChecked("CB200"));
        EXPECT_TRUE(ui.isChecked("CB201"));
        ui.cancel();
    });
}

TEST_F(ModifyAndExportCabinet, TheExportReportSpeaksOfTheCabinetsFormats)
{
    open(everyKindCabinet());
    const QDir folder(scratchPath("out"));
    folder.mkpath(".");
    // The second pass exports into a folder that already holds the files, and must replace them:
    // one DXF file remains, not two. Inside the loop `run` names the counter and hides the method,
    // so the command goes through drive().
    for (int run = 0; run < 2; ++run) {
        drive(Cmd::ExportCabinet, [&](Ui& ui) {
            ui.type("path", folder.path()).check("CBWMF").check("CBDXF").check("CBSVG");
            ui.click("RB100E").click("BtnCreer").cancel();
        });
        // The page is HTML with accented letters as entities; the second text searched for starts
        // after an apostrophe and stops before an accent to avoid them.
        const QString report = journal().page();
        EXPECT_TRUE(report.contains("Cr&eacute;ation de fichiers WMF, EMF &amp; DXF"))
            << report.toStdString();
        // The note on the formats made from DXF, in each run.
        EXPECT_TRUE(report.contains("armoire sera donc de meilleure qualit"));
    }
    EXPECT_EQ(folder.entryList({"*.dxf"}).size(), 1);
}

TEST_F(ModifyAndExportCabinet, SymbolsOfOneFileAreSavedApartAndCounted)
{
    open(everyKindCabinet());
    const QDir folder(scratchPath("symbols"));
    folder.mkpath(".");
    drive(Cmd::ModifyAndExport, [&](Ui& ui) {
        ui.type("Edit1", folder.path()).click("RB3");
        expectMessage("Nombre de symboles sauvés: " + QString::number(cabinet().ListS.size()));
        ui.click("BtnSauver").cancel();
    });
    // Both terminals come from one library file.
    const QStringList files = folder.entryList({"Borne*.xsy"});
    // The second symbol from the same library file gets a number instead of overwriting the first.
    // A space sorts before a full stop, so "(2)" is listed first.
    EXPECT_EQ(files, (QStringList{"Borne (2).xsy", "Borne.xsy"}));
    EXPECT_EQ(int(folder.entryList({"*.xsy"}).size()), int(cabinet().ListS.size()));
}

} // namespace
} // namespace quimbel::mokran
