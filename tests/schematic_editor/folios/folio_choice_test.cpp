/*
 * Exercises choosing folios: on the tab bar, in a dialog scope, in the selection list, in the
 * browsing preview and by a go-to search. Folio indexes count from 0 in the code, while the texts
 * and number fields the user sees count from 1. The bar tests drive a bare widget with mouse
 * events; the others open a sketch in the fixture's window and drive dialogs by control name.
 * Expected messages and nested dialogs are registered before the click or command that raises
 * them. A last test puts a time limit on opening the dialogs with 500 folios.
 */
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/panels/folio_bar.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/editor/panels/folio_scope.h"
#include "folio_test.h"
#include "support/foundation/time_budget.h"

#include <QElapsedTimer>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

QPoint tabAt(int position)
{
    // Slots are 25 pixels wide and the first one is not a tab, hence the + 1. Position 0 gives x =
    // 35, position 4 gives x = 135. Positions count slots on the bar, which differ from folio
    // indexes once dots replace some tabs.
    return {25 * (position + 1) + 10, 20};
}

// Smallest dialog that can host a scope. The scope is added before rememberState() runs, so its
// choice is part of what a later instance finds again.
struct ScopeDialog : FormDialog {
    explicit ScopeDialog(EditorHost& host) : FormDialog(nullptr, "Essai", "Essai")
    {
        scope = addPage("Folio").add(new FolioScope(host, *this));
        rememberState();
    }

    FolioScope* scope;
};

} // namespace

TEST(FolioBar, TabsBeyondTheDotsStandForTheLastFolios)
{
    // At 200 pixels there is room for seven positions: folio 0, three dots for folios 1 to 16,
    // then folios 17, 18 and 19. The left click picks 17 and the right click on 19 extends the
    // choice, taking in 18 though it was not clicked.
    TBarreFolio bar(20);
    bar.resize(200, 40);
    EXPECT_EQ(bar.ModeBarreFolio(), TModeBarreFolio::mbfPartiel3p);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, tabAt(4));
    QTest::mouseClick(&bar, Qt::RightButton, {}, tabAt(6));
    EXPECT_EQ(bar.SetFolio(), (TSetFolio{17, 18, 19}));
    // Any of the three dots acts on the whole hidden range. Position 2 adds the 16 folios 1 to 16
    // to the three already chosen, giving 19 without folio 0; position 3 then takes the same 16
    // away.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, tabAt(2));
    EXPECT_EQ(bar.SetFolio().size(), 19);
    EXPECT_FALSE(bar.SetFolio().contains(0));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, tabAt(3));
    EXPECT_EQ(bar.SetFolio(), (TSetFolio{17, 18, 19}));

    // At 150 pixels five positions remain: folios 0 to 3 and a single dot for 4 to 19. With 17 to
    // 19 already chosen, the click completes the range instead of clearing it, so 16 folios are
    // selected, starting at 4.
    bar.resize(150, 40);
    EXPECT_EQ(bar.ModeBarreFolio(), TModeBarreFolio::mbfPartiel1p);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, tabAt(4));
    EXPECT_EQ(bar.SetFolio().first(), 4);
    EXPECT_EQ(bar.SetFolio().size(), 16);
}

TEST(FolioBar, ADragTogglesEachTabOnce)
{
    TBarreFolio bar(7);
    bar.resize(200, 40);
    QTest::mousePress(&bar, Qt::LeftButton, {}, tabAt(1));
    for (int x = tabAt(1).x(); x <= tabAt(3).x(); x += 5) {
        // A move has no button of its own, so the held left button is passed in the buttons state;
        // that is what makes it a drag. Tab 1 gets the press and the moves at 60, 65 and 70:
        // toggling on each event would switch it four times and leave it off.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), {}, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&bar, &move);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, tabAt(3));
    EXPECT_EQ(bar.SetFolio(), (TSetFolio{1, 2, 3}));
}

using FolioChoice = FolioTest;

TEST_F(FolioChoice, TheScopeFollowsItsBarAndIsRemembered)
{
    open(Sketch(5));
    {
        ScopeDialog dialog(window());
        Ui ui(dialog);
        TBarreFolio* bar = dialog.scope->bar();
        // The slot before the first tab has two halves: the upper one selects all folios, the
        // lower one clears the selection, which OK then refuses.
        QTest::mouseClick(bar, Qt::LeftButton, {}, {5, 8});
        EXPECT_TRUE(ui.isChecked("RB110"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, {5, 30});
        EXPECT_EQ(ui.text("Label120"), "Aucun folio sélectionné : Non autorisé");
        expectMessage("Onglet Folio: \r\rIl faut sélectionner au minimum 1 folio.");
        EXPECT_FALSE(ui.ok());

        expectDialog("Dlg115ZV", [](Ui& list) {
            // The typed bounds are the user's numbers, both included: 3 to 5 gives indexes 2, 3
            // and 4.
            list.type("SNMin", "3").type("SNMax", "5").click("Button3").ok();
        });
        EXPECT_TRUE(ui.click("BtnSelFolio").ok());
    }
    // A new dialog starts from the remembered choice, cut down to the folios that exist. With
    // three folios just index 2 is left of {2, 3, 4}; with one folio nothing is left and the scope
    // falls back to folio 0.
    EXPECT_EQ(ScopeDialog(window()).scope->folios(), (TSetFolio{2, 3, 4}));
    EXPECT_EQ(ScopeDialog(open(Sketch(3))).scope->folios(), TSetFolio{2});
    EXPECT_EQ(ScopeDialog(open(Sketch(1))).scope->folios(), TSetFolio{0});
}

TEST_F(FolioChoice, TheSelectionGrowsAroundTheVisibleFolio)
{
    TSchema schematic = project();
    for (int folio = 3; folio < 500; ++folio)
        schematic.ListFo.insertNew(folio, "Commande", QString::number(folio + 1), fourBands);
    open(schematic).ChangerFolio(2);
    TDlg115ZV dialog(nullptr, window(),
                     {.Mode = TInfoDlg115::m115_NbSymMa, .AutoriserSelectionDeTous = false});
    Ui ui(dialog);
    EXPECT_EQ(ui.items("CLB").mid(0, 2),
              (QStringList{"01 - Folio 1 ( 1 symbole(s) maître(s) )", "02 - Folio 2"}));

    // The block grows from the visible folio, index 2: one step up reaches 3, two steps down reach
    // 0. The preview label follows the folio added last.
    ui.click("BitBtn6").click("BtnCtrPlus").click("BtnCtrMoins").click("BtnCtrMoins");
    EXPECT_EQ(dialog.SetFolio(), (TSetFolio{0, 1, 2, 3}));
    EXPECT_EQ(ui.text("BtnCtrMoins"), "Actuel - 2");
    EXPECT_EQ(ui.text("LabAp"), "01 - Folio 1");
    EXPECT_EQ(ui.gallery("folios_select").text("LabNb"), "[ 4 / 500 ]");

    expectMessage("Le folio Min est supérieur au folio Max.");
    ui.type("SNMin", "5").type("SNMax", "3").click("Button3");
    expectMessage("Il est impossible de sélectionner tous les folios.");
    // Selecting everything is refused because AutoriserSelectionDeTous is false. Unticking a
    // single row is enough for OK to accept the other 499.
    EXPECT_FALSE(ui.click("BitBtn4").ok());
    ui.get<QListWidget>("CLB").item(7)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(ui.ok());
    EXPECT_EQ(dialog.SetFolio().size(), 499);
}

TEST_F(FolioChoice, ThePreviewBrowsesOnlyTheGivenFolios)
{
    open(project());
    FolioPreview preview(window(), {.navigation = true, .zoom = true});
    preview.setBrowsedFolios({0, 2});
    Ui ui(preview);
    // Folio 1 is skipped, as it is not in the browsed set, and the step after the last browsed
    // folio wraps round to the first.
    EXPECT_EQ(ui.click("SB3").text("LabAp"), "03 - Folio 3");
    EXPECT_EQ(ui.click("SB3").text("LabAp"), "01 - Folio 1");

    // The reference picture is taken after the browsing, so the comparisons below concern the same
    // folio and differ by zoom alone.
    const QImage whole = ui.get("ImAp").grab().toImage();
    EXPECT_NE(ui.click("ZoomIn").click("ZoomIn").get("ImAp").grab().toImage(), whole);
    EXPECT_EQ(ui.click("ZoomFit").get("ImAp").grab().toImage(), whole);
}

TEST_F(FolioChoice, AFolioIsFoundByPositionNumberOrName)
{
    open(project());
    runDialog(Cmd::GoToFolio, "Dlg146", [](Ui& ui) {
        EXPECT_EQ(ui.type("SN1", "0").text("PanInfo"), "Folio non valide");
        expectMessage("99: Aucun folio du schéma n'a ce numéro.");
        EXPECT_FALSE(ui.type("EditNum", "99").ok());
        // The name is matched without regard to case: FOLIO 2 finds Folio 2, index 1.
        ui.get<QLineEdit>("EditNom").setText("FOLIO 2");
        EXPECT_TRUE(ui.gallery("folios_go_to").ok());
    });
    EXPECT_EQ(window().activeFolio(), 1);

    // The double click accepts the dialog by itself, without OK. Moving between folios is not an
    // edit, so the history stays unmodified.
    runDialog(Cmd::GoToFolio, "Dlg146", [](Ui& ui) { ui.doubleClickCell("LB", 2); });
    EXPECT_EQ(window().activeFolio(), 2);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(FolioChoice, WithFiveHundredFoliosTheFolioDialogsOpenAtOnce)
{
    constexpr int folioCount = 500;
    const qint64 longestWaitMs = test::budgetMs(1000);
    TSchema schematic = project();
    for (int folio = 3; folio < folioCount; ++folio) {
        schematic.ListFo.insertNew(folio, "Commande", QString::number(folio + 1), fourBands);
        addTitleText(schematic, folio, "Projet", "Station");
    }
    schematic.folio(folioCount / 2).ModelePerso = true; // The frame marks need their own frame.
    open(schematic).ChangerFolio(folioCount / 2);
    const std::vector<std::pair<Cmd, QString>> dialogs{
        {Cmd::RenameFolios, "Dlg101"}, {Cmd::SortFolios, "Dlg127"},
        {Cmd::GoToFolio, "Dlg146"},    {Cmd::InsertFolio, "Dlg102"},
        {Cmd::PageSetup, "Dlg104ZV"},  {Cmd::EditTitleBlock, "Dlg123"},
        {Cmd::NewFolio, "Dlg112"},     {Cmd::CopyFolioFrom, "Dlg141"},
        {Cmd::FrameMarks, "Dlg116ZV"},
    };
    for (const auto& [command, name] : dialogs) {
        QElapsedTimer clock;
        clock.start();
        qint64 openedAfter = 0;
        runDialog(command, name, [&](Ui& ui) {
            // Read as soon as the dialog is being driven, so the time covers the command up to the
            // open dialog and leaves out closing it.
            openedAfter = clock.elapsed();
            ui.cancel();
        });
        EXPECT_LT(openedAfter, longestWaitMs) << name.toStdString();
    }
    QElapsedTimer clock;
    clock.start();
    TDlg115ZV selection(nullptr, window(), {.Mode = TInfoDlg115::m115_NbSymMa});
    selection.show();
    EXPECT_LT(clock.elapsed(), longestWaitMs) << "Dlg115ZV";
}

} // namespace quimbel::zarvel
