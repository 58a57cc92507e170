/*
 * Drives the cabinet editor's dialogs through one table of openings, then tests single dialogs in
 * more depth. The table lets the same checks run on each listed dialog: cancelling leaves the
 * cabinet and its history alone, and a picture is taken. The later tests separate changes that
 * wait for the dialog's OK from those that are steps of their own and survive a cancel. Handlers
 * for dialogs, menus, messages and file choosers are registered before the action that opens them,
 * since these block until answered.
 */
#include "cabinet_editor/dialogs/rail_duct/rail_duct_dialog.h"
#include "cabinet_editor/dialogs/zone/reserved_zone_dialog.h"
#include "core/editor/dialogs/folio/folio_commands.h"
#include "core/editor/dialogs/folio/page/page_setup_dialog.h"
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/text/field_font_dialog.h"
#include "core/editor/dialogs/text/text_zone_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "every_control.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QProcess>
#include <QTableWidget>

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

/// Two folios with every kind of object; the first one has a frame of the user's own.
TArmoire sampleCabinet()
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.folioMK(0).ModelePerso = true;
    return cabinet;
}

// Opens the text zone dialog directly, without a click in the drawing. The cabinet must hold at
// least one text zone, as front() has no answer for an empty list.
void modifyFirstTextZone(TChild& window)
{
    const TZoneTexte& zone = window.document().ListZt.front();
    TDlg131ZV dialog(window, zone, TDlgActionMode::aModifier);
    // A cancelled dialog returns before an Edit exists, so nothing can reach the history from
    // here.
    if (!dialog.run())
        return;
    Edit<EditorHost> edit(window, dialog.windowTitle());
    dialog.applyTo(edit, zone);
    // Records a step under the dialog's title if the zone really changed.
    edit.commitIfChanged();
}

/// A dialog of a menu command, or of an object that the modify tool opens.
struct Opening {
    // An entry sets either command or open. The tests look at command first and call open when it
    // is empty, so an entry with neither would throw std::bad_function_call.
    const char* form;
    std::optional<Cmd> command;
    std::function<void(TChild&)> open = {};
};

const std::vector<Opening>& everyDialog()
{
    // Static, so the table is built once and references to its entries stay valid for the handlers
    // that capture them.
    static const std::vector<Opening> dialogs{
        {"Dlg112", Cmd::NewFolio},
        {"Dlg104ZV", Cmd::PageSetup},
        {"Dlg116ZV", Cmd::FrameMarks},
        {"DlgPoliceZV", Cmd::NameFonts},
        {"Dlg168ZV", Cmd::EditAllTexts},
        {"Dlg108ZV", Cmd::LineStyle},
        {"Dlg120", Cmd::CabinetPreferences},
        {"Dlg126", Cmd::MountingPlate},
        {"Dlg115ZV",
         {},
         [](TChild& window) { TDlg115ZV(&window, window, {.SetFolio = {0}}).exec(); }},
        {"Dlg131ZV", {}, modifyFirstTextZone},
        {"Dlg113",
         {},
         [](TChild& window) { ModifierRail(window, window.document().ListR.front()); }},
        {"Dlg103",
         {},
         [](TChild& window) { ModifierGoulotte(window, window.document().ListG.front()); }},
        {"Dlg117",
         {},
         [](TChild& window) { ModifierZoneReserve(window, window.document().ListZr.front()); }},
    };
    return dialogs;
}

using CabinetDialogs = MokranTest;

TEST_F(CabinetDialogs, CancelAfterChangingEveryControlLeavesTheCabinetAsItWas)
{
    open(sampleCabinet());
    // Taken once for the whole loop: the dialogs share one window, so each pass must leave the
    // cabinet as it found it.
    const QString before = savedText();
    for (const Opening& dialog : everyDialog()) {
        SCOPED_TRACE(dialog.form);
        expectDialog(dialog.form, [](Ui& ui) {
            // Guards against an empty success: if no control could be changed, the cancel would
            // prove nothing. Three is the least number accepted.
            EXPECT_GE(test::changeEveryControl(ui.window()), 3);
            ui.cancel();
        });
        if (dialog.command)
            run(*dialog.command);
        else
            dialog.open(window());
        EXPECT_EQ(savedText(), before);
        // The history is checked besides the text, because a step with no visible effect would
        // leave the text equal.
        EXPECT_EQ(window().history().undoCount(), 0);
        EXPECT_FALSE(window().history().isModified());
    }
}

TEST_F(CabinetDialogs, EveryDialogIsPhotographed)
{
    open(sampleCabinet());
    for (const Opening& dialog : everyDialog()) {
        expectDialog(dialog.form, [&dialog](Ui& ui) {
            ui.gallery(QString("cabinet_") + dialog.form);
            ui.cancel();
        });
        if (dialog.command)
            run(*dialog.command);
        else
            dialog.open(window());
    }
}

/// The rows of the workbook's first sheet, as openpyxl reads them.
QString workbookRows(const QString& path)
{
    // An interpreter that fails to start or a script that fails gives no rows on standard output,
    // so the caller's comparison fails instead of passing unnoticed.
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, openpyxl\n"
                  "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                  "for row in sheet.iter_rows(values_only=True):\n"
                  "    print(' | '.join('' if v is None else str(v) for v in row))\n",
                  path});
    // Blocks until the script ends, so that the output read below is complete; Qt's default limit
    // is 30 seconds.
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}

TEST_F(CabinetDialogs, TheTextsEditorSavesItsGridAsAWorkbook)
{
    open(sampleCabinet());
    const QString workbook = test::scratchPath("textes.xlsx");
    expectDialog("Dlg168ZV", [&](Ui& ui) {
        ui.get<TJppPageControl>("JPP").setCurrentIndex(1);
        // The chooser opens during the click on SBXLS, so its answer must be ready beforehand.
        test::expectChooser(workbook);
        ui.click("SBXLS");
        ui.cancel();
    });
    run(Cmd::EditAllTexts);
    // The dialog was cancelled, yet the workbook exists: exporting does not depend on the OK.
    const QString rows = workbookRows(workbook);
    EXPECT_TRUE(rows.startsWith("Sel | Pos. | Texte | Police | Attribut | ID"))
        << rows.toStdString();
    EXPECT_TRUE(rows.contains("Armoire principale")) << rows.toStdString();
}

TEST_F(CabinetDialogs, TheTextsEditorChangesAttributesByIdentifierInAStepThatCancelKeeps)
{
    TArmoire withRelays = sampleCabinet();
    // Two texts share one identifier, so that a change made by identifier has to reach both.
    for (const char* shown : {"K10", "K2"}) {
        TTexte& text = withRelays.ListT.push_back(TTexte(0));
        text.Text[0] = shown;
        text.Attribut.ID = "relais";
    }
    open(withRelays);
    const QString before = savedText();
    expectDialog("Dlg168ZV", [](Ui& ui) {
        const auto& grid = ui.get<QTableWidget>("STID");
        const auto rows = grid.findItems("relais", Qt::MatchExactly);
        // The grid shows an identifier once, however many texts carry it: K10 and K2 together give
        // one row.
        ASSERT_EQ(rows.size(), 1);
        // Clicking the attribute cell opens this menu, and BitBtnMod then applies the choice to
        // the texts.
        test::expectMenu("Invisible [Grisé]");
        ui.clickCell("STID", rows[0]->row(), 2).click("BitBtnMod");
        EXPECT_EQ(ui.text("LabInfoTex"), "Textes modifiés: 2");
        ui.cancel();
    });
    run(Cmd::EditAllTexts);

    // Searched again in the live document after the dialog has closed, because the cancel must not
    // have undone the change.
    const auto relays =
        cabinet().ListT.select([](const TTexte& text) { return text.Attribut.ID == "relais"; });
    ASSERT_EQ(relays.size(), 2u);
    for (const TTexte* text : relays)
        EXPECT_TRUE(text->IsAttributInvisible_G());
    EXPECT_TRUE(window().history().isModified());
    // One undo is enough for both texts, which shows that they were changed in a single step.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetDialogs, AnOkWithNoFolioChosenIsRefusedAndChangesNothing)
{
    open(sampleCabinet());
    const QString before = savedText();
    for (const char* form : {"Dlg104ZV", "DlgPoliceZV"}) {
        SCOPED_TRACE(form);
        expectDialog(form, [](Ui& ui) {
            // Empties the selection through the panel itself, so that the OK meets a dialog with
            // no folio chosen.
            ui.window().findChild<FolioScope*>()->setFolios({});
            expectMessage("Il faut sélectionner au minimum 1 folio");
            // A refused OK leaves the dialog open, which is why the cancel must follow.
            EXPECT_FALSE(ui.ok());
            ui.cancel();
        });
        // The name is turned into a QString so that its characters are compared; == on two C
        // strings would compare addresses.
        run(QString(form) == "Dlg104ZV" ? Cmd::PageSetup : Cmd::NameFonts);
        EXPECT_EQ(savedText(), before);
        EXPECT_EQ(window().history().undoCount(), 0);
    }
}

TEST_F(CabinetDialogs, ABandStyleWaitsForTheFramesOk)
{
    open(sampleCabinet());
    const QString before = savedText();
    expectDialog("Dlg116ZV", [](Ui& ui) {
        // Registered inside the outer handler because the style dialog opens from the frame
        // dialog, during the click on BtnStyleCH.
        expectDialog("Dlg108ZV", [](Ui& style) { style.type("SN1", "2").ok(); });
        ui.click("BtnStyleCH");
        // The style was accepted in its own dialog, but cancelling the frame dialog drops it.
        ui.cancel();
    });
    run(Cmd::FrameMarks);
    EXPECT_EQ(savedText(), before);

    expectDialog("Dlg116ZV", [](Ui& ui) {
        expectDialog("Dlg108ZV", [](Ui& style) { style.type("SN1", "2").ok(); });
        ui.click("BtnStyleCH").ok();
    });
    run(Cmd::FrameMarks);
    // 2 mm typed is stored as 200 hundredths.
    EXPECT_EQ(cabinet().folio(0).CH.Style.Width, 200);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(CabinetDialogs, ChangingManyZonesAtOnceIsAStepOfItsOwnThatCancelKeeps)
{
    open(sampleCabinet());
    const QString before = savedText();
    expectDialog("Dlg131ZV", [](Ui& ui) {
        ui.click("RB61");
        // The change to many zones asks for confirmation first; Yes lets it go ahead when BitBtn7
        // is clicked.
        expectMessage("Poursuivre  ?", Answer::Yes);
        ui.click("BitBtn7");
        ui.cancel();
    });
    modifyFirstTextZone(window());
    // Just the step of BitBtn7: the cancel makes modifyFirstTextZone return before it records one
    // of its own.
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(cabinet().ListZt.front().Attribut.Valeur, TAttributTexte::atInvisible_E);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

/// Three folios named A, B and C, at three scales.
TArmoire threeFolios()
{
    TArmoire cabinet = everyKindCabinet();
    // The sample has two folios, so a copy of the second one makes the third.
    cabinet.ListFo.push_back(cabinet.folioMK(1));
    const std::array names{"A", "B", "C"};
    // Three different scales, so that a page setup copying one folio's scale to another would be
    // noticed.
    const std::array scales{1.0, 0.5, 0.2};
    for (int folio = 0; folio < 3; ++folio) {
        cabinet.folioMK(folio).Nom = names[folio];
        cabinet.folioMK(folio).Numero = QString("F%1").arg(folio + 1);
        cabinet.folioMK(folio).Echelle.Facteur = scales[folio];
    }
    return cabinet;
}

TEST_F(CabinetDialogs, PageSetupOnSomeFoliosChangesTheirPageAlone)
{
    open(threeFolios());
    // A copy and not a reference: it has to keep the folio's state from before the command.
    const TFolioMK middle = cabinet().folioMK(1);
    expectDialog("Dlg104ZV", [](Ui& ui) {
        ui.click("RBA3").click("RB5").click("RB120");
        expectDialog("Dlg115ZV", [](Ui& chooser) {
            // Folio numbers count from 1 here, so the range 3 to 3 adds index 2. The label then
            // shows 2 of 3, as the first folio was already chosen.
            chooser.type("SNMin", "3").type("SNMax", "3").click("Button3");
            EXPECT_EQ(chooser.text("LabNb"), "[ 2 / 3 ]");
            chooser.gallery("cabinet_folio_selection");
            chooser.ok();
        });
        ui.click("BtnSelFolio").gallery("cabinet_page_setup");
        ui.ok();
    });
    run(Cmd::PageSetup);

    EXPECT_EQ(window().history().undoCount(), 1);
    for (const int folio : {0, 2}) {
        SCOPED_TRACE(folio);
        const TFolioMK& changed = cabinet().folioMK(folio);
        EXPECT_EQ(changed.DimFormat, TDimFormat::ftA3);
        EXPECT_EQ(changed.Orientation, TPrinterOrientation::poLandscape);
        // A3 in landscape is 420 by 297 mm, in hundredths.
        EXPECT_EQ(changed.DimPage, (TPoint{42000, 29700}));
    }
    // Name, number and scale belong to each folio and must survive a page setup applied to
    // several.
    EXPECT_EQ(cabinet().folioMK(0).Nom, "A");
    EXPECT_EQ(cabinet().folioMK(2).Nom, "C");
    EXPECT_EQ(cabinet().folioMK(0).Numero, "F1");
    EXPECT_EQ(cabinet().folioMK(2).Numero, "F3");
    EXPECT_EQ(cabinet().folioMK(0).Echelle.Facteur, 1.0);
    EXPECT_EQ(cabinet().folioMK(2).Echelle.Facteur, 0.2);
    // The folio left out of the selection is compared as a whole, so a change to any compared
    // field would show.
    EXPECT_EQ(cabinet().folioMK(1), middle);
}

} // namespace
} // namespace quimbel::mokran
