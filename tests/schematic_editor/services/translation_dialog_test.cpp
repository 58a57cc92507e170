/*
 * Drives the translation dialog against a local HTTPS server that answers in place of the real
 * service, and checks the texts, the undo history, the journal and the requests sent. The fixture
 * opens the schematic before the test body, and request() fills in the dialog. Messages and inner
 * dialogs are queued before the click that raises them, because the click returns only when the
 * run is over. The server logs what it receives in a file that requests() reads, so tests can
 * count what was sent as well as what changed.
 */
#include "core/editor/online/translation_dialog.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/number_text.h"
#include "core/model/folio/folios.h"
#include "support/foundation/https_test_server.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/workbook_rows.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;
using test::workbookRows;

// The last test searches the settings file and the journal for this exact text.
const QString serviceKey = "sk-proj-cle-de-test";
// Period of the timer that watches the request log during a stalled run.
constexpr int stallPollMs = 20;

/// A three-folio schematic and the stand-in service.
class TranslationDialog : public ZarvelTest {
protected:
    // With every kind of text ticked this gives eight requests: three texts, the two lines of the
    // zone and three folio names. The wire number 12 is left as it is. The texts lie one per
    // folio, so ListT[1] is the middle one, with a text before and after it to show whether a run
    // went on.
    TranslationDialog()
    {
        TZoneTexte zone;
        zone.Line = {"Ligne A", "Ligne B"};
        zone.Pos = {8000, 8000};
        open(Sketch(3)
                 .text("Moteur", {6000, 6000})
                 .on(1)
                 .text("Pompe", {6000, 6000})
                 .number("12", {7000, 7000})
                 .add(zone)
                 .on(2)
                 .text("Vanne", {6000, 6000}));
    }

    /// The service's address and serviceKey, every folio, and the boxes given.
    void request(Ui& ui, const QStringList& boxes)
    {
        ui.type("EdURL", service_.address("/v1").toString()).type("EdCle", serviceKey);
        // Comes before the ticking, so that the list given decides what is translated, whatever
        // the dialog showed when it opened.
        ui.click("BtnAucun");
        for (const QString& box : boxes)
            ui.check(box);
        if (ui.isEnabled("RB110")) // a lone folio is the visible one
            ui.click("RB110");
    }

    // Takes the first line of each text in list order, which is enough here because the sketches
    // give their texts one line.
    QStringList texts()
    {
        QStringList shown;
        for (const TTexte& text : schema().ListT)
            shown << text.Text[0];
        return shown;
    }

    // Reads the log again at each call, so it can also be polled while a run is under way. The log
    // holds one JSON object per line.
    std::vector<QJsonObject> requests() const
    {
        std::vector<QJsonObject> sent;
        const QString log = service_.root() + "/requests.jsonl";
        // No log yet means that nothing was sent, which counts as zero requests.
        if (!QFile::exists(log))
            return sent;
        for (const QByteArray& line : readFile(log).split('\n')) {
            // Splitting at line feeds leaves an empty piece after the last one, which would
            // otherwise count as a request.
            if (!line.isEmpty())
                sent.push_back(QJsonDocument::fromJson(line).object());
        }
        return sent;
    }

    // A new fixture is built for each test, so each test starts its own server, and the tests
    // assert started() before they use the dialog.
    test::HttpsTestServer service_{"support/foundation/translation_stub.py"};
};

TEST_F(TranslationDialog, TraduireTranslatesThreeFoliosAsOneStepThatCancelKeeps)
{
    ASSERT_TRUE(service_.started());
    const QString before = savedText();
    const QString workbook = test::scratchPath("traductions.xlsx");
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte", "CBZone", "CB_wireNumbers", "CBNomFolio", "CBXLS"});
        // The warning and the file chooser both come up during the click on BtnTraduire, so both
        // answers must be waiting by then.
        expectMessage("Les textes d'origine seront définitivement perdus.", Answer::Yes);
        expectChooser(workbook);
        ui.click("BtnTraduire");
        EXPECT_TRUE(
            ui.text("PanTraduction").startsWith("Traduction réalisée avec succès: 8 textes ("))
            << ui.text("PanTraduction").toStdString();
        ui.gallery("translation_dialog");
        // The run has already changed the schematic at this point; the checks after the command
        // show that cancelling does not take it back.
        ui.cancel();
    });
    run(Cmd::Translate);

    EXPECT_EQ(texts(), (QStringList{"EN Moteur", "EN Pompe", "EN Vanne"}));
    EXPECT_EQ(schema().ListZt.front().Line, (QStringList{"EN Ligne A", "EN Ligne B"}));
    EXPECT_EQ(schema().ListN.front().Text, "12") << "a number is no words";
    EXPECT_EQ(schema().folio(2).Nom, "EN Folio 3");
    // Three texts, two zone lines and three folio names; a ninth request would mean that the
    // number 12 was sent.
    EXPECT_EQ(requests().size(), 8u) << "one request per text";

    const QString rows = workbookRows(workbook);
    EXPECT_TRUE(rows.contains("# Traduction")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("Texte | Pompe | 02 - ")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("| Pompe | EN Pompe")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("# Non traduisible\nListe des mots non traduisibles"))
        << rows.toStdString();
    EXPECT_TRUE(rows.contains("Folio 02 | 02 - E5 | Numéro | 12 | 12")) << rows.toStdString();
    EXPECT_TRUE(journal().page().contains(workbook)) << "the journal names the workbook";

    EXPECT_TRUE(window().history().isModified()) << "Cancel left the step";
    // A single undo must bring back the texts, the zone and the folio names together, or the saved
    // text would differ from the one taken at the start.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(TranslationDialog, AnErrorAnswerIsOneWarningAndTheOtherTextsGoOn)
{
    ASSERT_TRUE(service_.started());
    {
        // Works on a copy of the fixture's schematic and opens it again, so the altered text is
        // part of the document from the start and not a step in its history.
        TSchema changed = schema();
        changed.ListT[1].Text[0] = "ERREUR pompe";
        open(std::move(changed));
    }
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte"});
        expectMessage("", Answer::Yes);
        expectMessage("");
        ui.click("BtnTraduire");
        EXPECT_EQ(ui.text("PanTraduction"), "Erreur de traduction: Consulter le Journal");
        EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 1);
        ui.ok();
    });
    run(Cmd::Translate);
    // Vanne comes after the refused text and is still translated: an answer that reports an error
    // costs only its own text. A broken connection, in the next test, ends the run instead.
    EXPECT_EQ(texts(), (QStringList{"EN Moteur", "ERREUR pompe", "EN Vanne"}));
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("Refus du service"));
    EXPECT_EQ(page.count("Erreur de traduction"), 2) << "the failure line and its warning";
}

TEST_F(TranslationDialog, ACutOrStalledServiceEndsTheRunKeepingWhatWasTranslated)
{
    ASSERT_TRUE(service_.started());
    struct Case {
        const char* text;
        const char* message;
    };
    // Both failures strike the second of three texts, so one text is done and one not yet tried
    // when the run ends.
    const Case cases[] = {
        {"COUPURE pompe", "Erreur réseau"},
        {"STALL pompe", "Le service ne répond pas"}, // waits out the client's stall time-out
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        {
            // Built afresh for each case, since the case before left its first text translated.
            TSchema changed = Sketch(3)
                                  .text("Moteur", {6000, 6000})
                                  .on(1)
                                  .text(test.text, {6000, 6000})
                                  .on(2)
                                  .text("Vanne", {6000, 6000});
            open(std::move(changed));
        }
        expectDialog("Dlg183", [&](Ui& ui) {
            request(ui, {"CBTexte"});
            expectMessage("", Answer::Yes);
            expectMessage(test.message);
            ui.click("BtnTraduire");
            // The click has returned, so the run is over while the dialog is still open: the wait
            // cursor must be gone and the button usable again.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back";
            EXPECT_TRUE(ui.isEnabled("BtnTraduire")) << "a second run may start";
            // Sends a new request after the failed one, which shows that a broken or timed-out
            // connection does not spoil the next.
            ui.click("BtnTester");
            EXPECT_TRUE(ui.text("MemoInfo").endsWith("EN Moteur électrique"))
                << "the dialog goes on";
            ui.cancel();
        });
        run(Cmd::Translate);
        // Vanne keeps its French text because the run stopped at the failed one, while Moteur,
        // done before it, stays translated.
        EXPECT_EQ(texts(), (QStringList{"EN Moteur", test.text, "Vanne"}));
        EXPECT_TRUE(window().history().isModified()) << "the translated text keeps its step";
    }
}

TEST_F(TranslationDialog, CancelGivesUpAStalledRequestAndOtherClicksWaitTheirTurn)
{
    ASSERT_TRUE(service_.started());
    {
        TSchema changed = schema();
        changed.ListT[1].Text[0] = "STALL pompe";
        open(std::move(changed));
    }
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte"});
        expectMessage("", Answer::Yes);
        expectMessage("Opération annulée");
        // Once the service holds the stalled request, a click elsewhere is dropped, then Cancel.
        bool cancelled = false;
        // The click on BtnTraduire below does not return while the service stalls, so the test
        // acts from this timer, whose time-outs are served by the events handled during that wait.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The first request is for Moteur and the second is the stalled one. Acting earlier
            // would cancel a request that is about to be answered.
            if (cancelled || requests().size() < 2)
                return;
            // Set before the clicks, so that a further time-out does not press the buttons again.
            cancelled = true;
            ui.click("BtnTester").cancel();
        });
        watch.start(stallPollMs);
        ui.click("BtnTraduire");
        watch.stop();

        // Shows that the timer did act, and that the run did not end for some other reason before
        // the second request.
        EXPECT_TRUE(cancelled);
        // Moteur and the stalled text make two. A third would come from BtnTester or from a run
        // that went on to Vanne after the cancel.
        EXPECT_EQ(requests().size(), 2u) << "the test button did not send";
        EXPECT_TRUE(ui.isEnabled("BtnTraduire"));
        ui.cancel();
    });
    run(Cmd::Translate);
    EXPECT_EQ(texts(), (QStringList{"EN Moteur", "STALL pompe", "Vanne"}));
    EXPECT_TRUE(window().history().isModified()) << "the translated text keeps its step";
}

TEST_F(TranslationDialog, ThePreviewChangesNothingAndFieldTextsFollowTheirOption)
{
    ASSERT_TRUE(service_.started());
    {
        TSchema changed = schema();
        // Turns the third text into one that shows a symbol's field, which the run leaves out
        // while CBIgnorerChamp is ticked.
        changed.ListT[2].IndexChamp = 1; // shows a field of a symbol
        open(std::move(changed));
    }
    const QString before = savedText();
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBTexte", "CBXLS"});
        expectMessage("l'Aperçu consomme des jetons", Answer::Yes);
        // The preview opens its own dialog from inside the click, so its answer is queued after
        // that of the message, in the order in which they come up.
        expectDialog("Dlg173", [](Ui& preview) { preview.cancel(); });
        ui.click("BtnApercu");
        // The first preview ran with this box as the dialog had set it; unticking it lets the
        // field text into the second.
        ui.check("CBIgnorerChamp", false);
        expectMessage("l'Aperçu consomme des jetons", Answer::Yes);
        expectDialog("Dlg173", [](Ui& preview) { preview.cancel(); });
        ui.click("BtnApercu");
        ui.cancel();
    });
    run(Cmd::Translate);
    EXPECT_EQ(savedText(), before);
    // The first preview sends Moteur and Pompe; the second sends Vanne as well. Nothing is reused
    // from the first, so the requests add up to five.
    EXPECT_EQ(requests().size(), 2u + 3u) << "the field text is left, then translated";
}

TEST_F(TranslationDialog, SymbolFieldsAndReferencesAsTicked)
{
    ASSERT_TRUE(service_.started());
    {
        // The coil covers four cases at once: a field that is a reference mark, one made of words,
        // an empty one, and two maker's references of which one is ticked.
        TSchema changed = Sketch(1).coil("KM12", {4000, 4000});
        TSymbole& coil = changed.ListS.front();
        coil.Champ[2].Text = "Bobine du moteur";
        coil.Champ[3].Text.clear();
        coil.RefConstr.Ref2 = "Contacteur";
        coil.RefConstr.Ref1 = "LC1D09";
        open(std::move(changed));
    }
    expectDialog("Dlg183", [&](Ui& ui) {
        request(ui, {"CBChamp1", "CBChamp2", "CBChamp3", "CBRef2"});
        expectMessage("", Answer::Yes);
        ui.click("BtnTraduire");
        ui.ok();
    });
    run(Cmd::Translate);
    const TSymbole& coil = schema().ListS.front();
    // The field is ticked but holds a mark and not words, so it is left unsent and the journal
    // says why.
    EXPECT_EQ(coil.Champ[1].Text, "KM12");
    EXPECT_EQ(coil.Champ[2].Text, "EN Bobine du moteur");
    EXPECT_EQ(coil.Champ[3].Text, "") << "an empty field is not sent";
    EXPECT_EQ(coil.RefConstr.Ref2, "EN Contacteur");
    EXPECT_EQ(coil.RefConstr.Ref1, "LC1D09") << "not ticked";
    // Only the second field and Ref2 are sent. The mark KM12, the empty third field and the
    // unticked Ref1 cost no request.
    EXPECT_EQ(requests().size(), 2u);
    const QString page = journal().page();
    // The page may hold the arrow's last sign escaped as HTML or as it is; both forms are
    // accepted.
    EXPECT_TRUE(page.contains("KM12: KM12--&gt; Non traduisible") ||
                page.contains("KM12: KM12--> Non traduisible"));
    EXPECT_TRUE(page.contains("constructeur/Ref. 2: Contacteur"));
}

TEST_F(TranslationDialog, TestModelsUsageAndTheKeyStaysOutOfFilesAndJournal)
{
    ASSERT_TRUE(service_.started());
    expectDialog("Dlg183", [&](Ui& ui) {
        EXPECT_EQ(ui.text("CBSource"), "Français");
        EXPECT_EQ(ui.text("CBCible"), "Anglais");
        // The number is shown with the decimal sign in use, so the expected text is built from it
        // and not written out.
        EXPECT_EQ(ui.text("EdTemperature"), "0" + QString(decimalSeparator()) + "100000");
        // No box is ticked: the test, model and usage buttons need only the address and the key.
        request(ui, {});
        ui.click("BtnTester");
        EXPECT_EQ(ui.text("MemoInfo"), "Français--> Anglais\nOK\nMoteur électrique--> EN Moteur "
                                       "électrique");
        ui.type("EdModele", "GPT-3.5-TURBO-INSTRUCT").click("BtnModeles");
        EXPECT_TRUE(ui.text("MemoInfo").endsWith("GPT-3.5-TURBO-INSTRUCT: OK Modèle disponible"));
        ui.click("BtnConso");
        EXPECT_TRUE(ui.text("MemoInfo").endsWith("1" + QString(decimalSeparator()) + "75 $"));
        // Replaces the prompt first, so that the standard text seen afterwards must have come from
        // BtnDefaut1.
        ui.type("EdPrompt", "Autre ($TEXT)").click("BtnDefaut1");
        EXPECT_TRUE(ui.text("EdPrompt").startsWith("Sans jamais mettre de commentaire"));
        // Typed with a comma, and read back below as the number 0.7.
        ui.type("EdTemperature", "0,7");
        ui.cancel();
    });
    run(Cmd::Translate);
    const QString settings = QString::fromUtf8(readFile(CheminFichierIni(SettingsFile::Suite)));
    // Searches the raw text of the file, so the key would be found under whatever entry it had
    // been written.
    EXPECT_FALSE(settings.contains(serviceKey));
    EXPECT_DOUBLE_EQ(
        TCAOIniFile(CheminFichierIni(SettingsFile::Suite)).ReadFloat("OpenAI-ChatGPT", "ch8"), 0.7)
        << "the temperature is kept after Cancel";
    EXPECT_FALSE(journal().page().contains(serviceKey));
    // The Host header may carry a port after a colon; section() keeps the part before it, so each
    // logged request must have been addressed to the local machine.
    for (const QJsonObject& sent : requests())
        EXPECT_EQ(sent["headers"].toObject()["Host"].toString().section(':', 0, 0), "127.0.0.1");
}

} // namespace quimbel::zarvel
