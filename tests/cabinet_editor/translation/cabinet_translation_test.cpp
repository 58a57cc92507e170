/*
 * Runs the translation dialog on a cabinet of three folios against a local HTTPS server. The
 * dialog sends the chosen texts to the address typed in it, puts the replies into the document and
 * can write a workbook of both versions. Messages and the file chooser are registered inside the
 * dialog's script, before the click that brings them up. Results are read from the cabinet once
 * the command has returned.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/https_test_server.h"
#include "support/foundation/workbook_rows.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;
using test::workbookRows;

const QString serviceKey = "sk-proj-cle-de-test";

/// Three folios, each with a free text, the second with one that shows a symbol's field.
TArmoire threeFolioCabinet(const QString& secondText)
{
    TArmoire cabinet = largeCabinet(3);
    cabinet.ListT.push_back({0, {6000, 6000}, "Moteur", {}, alignLeft, TPolice()});
    cabinet.ListT.push_back({1, {6000, 6000}, secondText, {}, alignLeft, TPolice()});
    TTexte& field = cabinet.ListT.push_back({1, {6000, 8000}, "Pompe", {}, alignLeft, TPolice()});
    // The text now shows a field of a symbol, which is what the CBIgnorerChamp box leaves out; its
    // own string stays "Pompe".
    field.IndexChamp = 1;
    cabinet.ListT.push_back({2, {6000, 6000}, "Vanne", {}, alignLeft, TPolice()});
    return cabinet;
}

class CabinetTranslation : public MokranTest {
protected:
    void request(Ui& ui, const QStringList& boxes)
    {
        ui.type("EdURL", service_.address("/v1").toString()).type("EdCle", serviceKey);
        // Pressed before the boxes are ticked, so it cannot undo the choice made by the caller.
        ui.click("BtnAucun");
        for (const QString& box : boxes)
            ui.check(box);
        ui.click("RB110");
    }

    // Gives the first line of each text, in the order of the document's list and not by folio.
    QStringList texts()
    {
        QStringList shown;
        for (const TTexte& text : cabinet().ListT)
            shown << text.Text[0];
        return shown;
    }

    test::HttpsTestServer service_{"support/foundation/translation_stub.py"};
};

TEST_F(CabinetTranslation, TraduireReplacesTheTextsOfThreeFoliosAndCancelKeepsTheStep)
{
    // Without the server every request would fail, so the test stops here.
    ASSERT_TRUE(service_.started());
    open(threeFolioCabinet("Pompe"));
    const QString before = savedText();
    const QString workbook = test::scratchPath("armoire_traductions.xlsx");
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte", "CBXLS"});
        ui.check("CBIgnorerChamp", false);
        // The warning and the choice of a workbook both come during the click, so both answers
        // must be ready.
        expectMessage("Les textes d'origine seront définitivement perdus.", Answer::Yes);
        expectChooser(workbook);
        ui.click("BtnTraduire");
        ui.gallery("cabinet_translation");
        // Cancel closes the dialog but does not take back a translation already made; only Undo
        // below does.
        ui.cancel();
    });
    run(Cmd::Translate);

    EXPECT_EQ(texts(), (QStringList{"EN Moteur", "EN Pompe", "EN Pompe", "EN Vanne"}))
        << "unticked, every free text goes, in the list's order";
    EXPECT_TRUE(workbookRows(workbook).contains("| Pompe | EN Pompe"));
    EXPECT_TRUE(window().history().isModified()) << "Cancel left the step";
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CabinetTranslation, TickedFieldTextsStayAndAnErrorReplyLeavesItsText)
{
    ASSERT_TRUE(service_.started());
    // The stub answers this text with an error, while the other folios' texts get a translation.
    open(threeFolioCabinet("ERREUR pompe"));
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte"});
        ui.check("CBIgnorerChamp");
        expectMessage("", Answer::Yes);
        expectMessage("");
        ui.click("BtnTraduire");
        // Read before ok(), while the dialog is still there to show it.
        EXPECT_EQ(ui.text("PanTraduction"), "Erreur de traduction: Consulter le Journal");
        EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 1);
        ui.ok();
    });
    run(Cmd::Translate);
    // "ERREUR pompe" stays because its request failed and "Pompe" because field texts are left
    // out. "Vanne" comes after both and is still translated, so one failure does not stop the run.
    EXPECT_EQ(texts(), (QStringList{"EN Moteur", "ERREUR pompe", "Pompe", "EN Vanne"}));
    EXPECT_TRUE(window().history().isModified());
}

} // namespace
} // namespace quimbel::mokran
