/*
 * Writes reports through the shared journal and checks what the journal window makes of them:
 * searching, zooming, saving, copying, and shortening a long report. Text is written between
 * beginJournalReport and endJournalReport, after which the window is read through its browser. The
 * journal and its window are shared by the tests, so callbacks and open windows are tidied up
 * here. Two further tests cover the report of a dialog's choices and the wait window that holds
 * back clicks.
 */
#include "core/widgets/journal/journal_window.h"

#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/journal/choice_report.h"
#include "core/widgets/journal/journal_browser.h"
#include "core/widgets/messages/wait_window.h"
#include "support/widgets/ui.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QWindow>

namespace quimbel {
namespace {

using namespace test;

TEST(JournalWindow, ShowsSearchesZoomsSavesAndLocates)
{
    installShippedDocuments();
    beginJournalReport("/projets/armoire.kvs", "Vérification des règles");
    journal().Titre("Conducteurs");
    JournalAvertissement(true, {"Fil non relié", "Folio 2, <B4>"});
    journal().Lien_VRE(12);
    JournalErreurImportante(true, {"Fil en court-circuit"});
    endJournalReport();
    ASSERT_TRUE(journalWindow().isVisible());

    Ui ui(journalWindow());
    auto& browser = ui.get<JournalBrowser>("WB");
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    ui.type("Edit1", "fil ").click("BitBtn8").click("BtnDebut1").gallery("journal");
    // The search ignores case: "fil " is found in both findings that begin with "Fil ".
    EXPECT_EQ(browser.extraSelections().size(), 2);

    const double height = browser.document()->size().height();
    ui.click("BtnZoomP")
        .click("BtnZoomP")
        .click("BtnZoomP")
        .click("BtnFin1")
        .gallery("journal_end");
    // Three zoom steps must add more than 5 % to the height of the document.
    EXPECT_GT(browser.document()->size().height(), height * 1.05);

    ui.click("BitBtn3");
    // The angle brackets must come back as text and not be swallowed as a tag of the page.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Folio 2, <B4>"));
    expectChooser(scratchPath("rapport"));
    ui.click("BitBtn2");
    // The name was given without a suffix, and .htm was added.
    EXPECT_TRUE(QFile::exists(scratchPath("rapport.htm")));
    expectDialog("JournalFind",
                 [](Ui& find) { find.type("Text", "court").click("Next").cancel(); });
    ui.click("BitBtn9").click("BitBtn4");
    // The match found by the search stays selected after its window closes, so copying now takes
    // that word and not the whole page.
    EXPECT_EQ(QApplication::clipboard()->text(), "court");

    QString located;
    journal().Child = [&](const QString& index) { located = index; };
    // The number between the two marks of the link is what the callback receives.
    emit browser.anchorClicked(QUrl("ZV_VRED12ZV_VREF"));
    // The callback refers to a local variable and the journal outlives this test, so it must be
    // removed.
    journal().Child = {};
    EXPECT_EQ(located, "12");

    ui.click("Button1").click("BtnF");
    EXPECT_EQ(browser.toPlainText().trimmed(), "");
    // Each zoom step multiplies by 1.05, and 1.05 cubed is 1.157625. A fresh DialogState reads it,
    // so the factor has been stored and not just held by the window.
    EXPECT_NEAR(DialogState("HTMLJournal").LireReel("fzoom"), 1.157625, 1e-9);
}

TEST(JournalWindow, ShowsTheFirstAndLastPointsOfALongReport)
{
    constexpr int findings = 1500;
    constexpr int lines = 1500;
    constexpr int shown = 800;
    beginJournalReport("/projets/grand.kvs", "Vérification des règles");
    for (int finding = 1; finding <= findings; ++finding) {
        JournalAvertissement(true, {QString("Constat %1").arg(finding), "Folio 2"});
        // The blank lines do not use up the 800 points: 650 findings with their blanks would
        // already make 1300, yet finding 650 is kept.
        journal().LigneVide();
    }
    for (int line = 1; line <= lines; ++line)
        journal().Texte(QString("Potentiel %1").arg(line));
    endJournalReport();

    // The page's head has points of its own before the findings.
    const QString shownText = Ui(journalWindow()).get<JournalBrowser>("WB").toPlainText();
    // The line break ends each number; without it "Potentiel 1" would also match "Potentiel 1420",
    // which is shown. The bounds put roughly 700 points at the head and 100 at the tail.
    for (const char* kept :
         {"Constat 1\n", "Constat 650\n", "Potentiel 1420\n", "Potentiel 1500\n"})
        EXPECT_TRUE(shownText.contains(kept)) << kept;
    for (const char* left :
         {"Constat 720\n", "Constat 1500\n", "Potentiel 1\n", "Potentiel 1390\n"})
        EXPECT_FALSE(shownText.contains(left)) << left;
    const QRegularExpressionMatch link =
        QRegularExpression(R"((\d+) autres points: ouvrir le journal complet)").match(shownText);
    ASSERT_TRUE(link.hasMatch());
    // At least 3000 - 800 = 2200 points are left out. The head's own points can only raise that
    // number.
    EXPECT_GE(link.captured(1).toInt(), findings + lines - shown);
    journalWindow().close();
}

TEST(ChoiceReport, ListsTheControlsPageByPage)
{
    FormDialog dialog(nullptr, "Report", "Nomenclature");
    const Form group = dialog.addPage("Tableau").group("Format");
    group.check("CB1", "&Noir && blanc", true);
    group.check("CB2", "Interne").unreported();
    group.millimetres("SN1", "Hauteur", {.value = 2.5});
    // Nothing is selected in the combo, so the report says so under the name given here instead of
    // the caption.
    group.combo("Combo", "Tri").reportedAs("Ordre de tri");
    dialog.addPage("Titre").text("Edit1", "Texte", {.value = "Liste"});

    journal().EffacerTout();
    JournalChoixDialogue(&dialog);
    QStringList lines = QTextDocumentFragment::fromHtml(journal().page()).toPlainText().split('\n');
    // Drops the separators, lines of forty dots, so that the rest can be compared as one string in
    // order.
    lines.removeAll(QString(40, '.'));
    // In a caption && stands for a plain ampersand and a single & marks the shortcut, so the
    // latter vanishes. CB2 is absent because it was marked unreported.
    EXPECT_EQ(lines.join('|').trimmed(),
              "Onglet: Tableau|Format:|Noir & blanc: oui|Hauteur: 2.5|Ordre de "
              "tri: Non sélectionnée|Onglet: Titre|Texte: Liste");
}

TEST(WaitWindow, KeepsClicksFromOtherWindowsWhileItShows)
{
    int clicks = 0;
    const std::unique_ptr<QPushButton> button(makeButton("Effacer", [&] { ++clicks; }));
    const Ui ui(*button);
    {
        const Progress progress("Lecture", {.withBar = false});
        // Sent to the window handle and not to the widget, so the click takes the route of a real
        // one, where another window can block it.
        QTest::mouseClick(button->windowHandle(), Qt::LeftButton);
        EXPECT_EQ(clicks, 0);
    }
    // The wait window went away with progress at the end of the block, and the same click now gets
    // through.
    QTest::mouseClick(button->windowHandle(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    TWait window;
    window.display({.caption = "armoire.kvs",
                    .position = 40,
                    .action = "En cours: Symbole",
                    .counter = "812"});
    Ui(window).gallery("wait");
}

} // namespace
} // namespace quimbel
