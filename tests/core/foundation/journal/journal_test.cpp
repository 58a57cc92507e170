/*
 * Checks the journal, an HTML report built line by line, and the progress window. Tests write
 * titles, texts and findings into the journal that journal() gives, then look at its lines in
 * memory or at the page read back from disk. The fixture begins a report, which is ended before
 * its saved page is checked. Findings also raise counters, which count towards the final message.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QDir>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using testing::HasSubstr;

// Stands in as the journal's view, so that no window is needed, and begins a report for each test.
// Only the request to be shown is recorded.
class JournalPage : public testing::Test, JournalView {
protected:
    JournalPage()
    {
        journal().installView(this);
        beginJournalReport("/plans/atelier.kvs", "Vérification");
    }
    // The journal outlives the fixture, so the view must be taken out before this object goes.
    ~JournalPage() override { journal().installView(nullptr); }

    static std::string lastLine() { return journal().lines().back().toStdString(); }
    static std::string savedPage() { return readTextFile(CheminJournal()).toStdString(); }

    ScriptedMessages messages;
    bool shown = false;

private:
    void journalChanged() override {}
    void showJournal() override { shown = true; }
    void scrollJournalToEnd() override {}
};

TEST_F(JournalPage, NoTextBecomesMarkup)
{
    // Characters such as ¬ and ¶ stay as they are, the others become named entities; the size
    // computed apart must match the result.
    EXPECT_EQ(EchapperHTML(u"¡¬®µ¶·¿À×éÿ€Ω"),
              "&iexcl;¬&reg;&micro;¶&middot;&iquest;&Agrave;&times;&eacute;&yuml;&euro;Ω");
    EXPECT_EQ(escapedHtmlSize(u"¡¬®µ¶·¿À×éÿ€Ω"), EchapperHTML(u"¡¬®µ¶·¿À×éÿ€Ω").size());
    journal().Texte("A < B & C", clRed, fsBold);
    EXPECT_EQ(lastLine(), R"(<p style="color:#FF0000;font-weight:bold">A &lt; B &amp; C</p>)");
    journal().Texte(JournalParagraph("A < B & C", clRed, fsBold));
    EXPECT_EQ(lastLine(), R"(<p style="color:#FF0000;font-weight:bold">A &lt; B &amp; C</p>)");
    journal().Texte({"É > 1", "", "™"}, clBlue, fsBold | fsItalic);
    EXPECT_EQ(lastLine(), R"(<p style="color:#0000FF;font-weight:bold;font-style:italic">)"
                          R"(&Eacute; &gt; 1<br/><br/>&trade;</p>)");
    journal().Texte_Petit_70({"x"}, clBlack, fsItalic);
    EXPECT_EQ(lastLine(), R"(<p style="color:#000000;font-style:italic;font-size:70%">x</p>)");
    // Text that looks like a placeholder must come out unchanged, not be filled in by a later
    // replacement.
    journal().Tableau(1, "Journal_Er.png", {"%2 %9", "x"});
    EXPECT_THAT(lastLine(), HasSubstr(R"(750px;"><p class="tab1">%2 %9<br/>x</p>)"));
    // The same path is written twice: percent-encoded in the address, where # would otherwise
    // start a fragment, and HTML-escaped in the visible text.
    journal().Texte_ActionSurFichier("Voir ", "/a/\"><b>#.csv");
    EXPECT_THAT(lastLine(),
                HasSubstr(R"(href="file:///a/%22%3E%3Cb%3E%23.csv">/a/&quot;&gt;&lt;b&gt;#.csv<)"));
}

TEST_F(JournalPage, ACleanRunEndsInSuccessAndStaysHidden)
{
    endJournalReport();
    MessageBilanJournal("Vérification");
    EXPECT_THAT(savedPage(), HasSubstr("(  atelier.kvs )"));
    EXPECT_THAT(savedPage(), HasSubstr("avec SUCCES"));
    EXPECT_FALSE(shown);
}

TEST_F(JournalPage, FindingsAreNumberedAndSummedUp)
{
    journal().Titre("Règles électriques", "Folios 1 à 3");
    journal().SousTitre("Conducteurs");
    // True asks for a running number across the kinds, beside the count kept for each kind: the
    // second finding is 2 overall, but 1 among the important errors. The warning below has no
    // running number, yet counts in the total of 3.
    JournalErreurFatale(true, {"Folio introuvable"});
    JournalErreurImportante(true, {"Court-circuit entre L1 et N", "Folio 2, colonne 4"});
    journal().Lien_VRE(1);
    JournalAvertissement(false, {"Broche A2 de KM1 non reliée"});
    JournalAbandon();
    endJournalReport();

    for (const char* part :
         {">1 - Erreur fatale n&deg; 1<", ">2 - Erreur importante n&deg; 1<",
          ">Avertissement n&deg; 1<", "rifier: 3<", "Abandon par", "PRESENCE D'ERREURS FATALES:"})
        EXPECT_THAT(savedPage(), HasSubstr(part));
    EXPECT_TRUE(shown);
    messages.expect("Nombre d'erreurs importantes: 1");
    MessageBilanJournal("Vérification");

    EXPECT_TRUE(journal().SauverDansDossierUnique(test::galleryPath("journal.htm")));
}

TEST_F(JournalPage, IsSavedElsewhereWithThePicturesThatItShows)
{
    endJournalReport();
    EXPECT_TRUE(journal().SauverDansDossierUnique(test::scratchPath("a.htm")));
    EXPECT_EQ(QDir(test::scratchPath()).entryList(QDir::Files).join(u' '),
              "a.htm Coche_verte.png Journal_Bilan.png Journal_Jo.png");

    messages.expect("a.htm");
    EXPECT_FALSE(journal().SauverDansDossierUnique(test::scratchPath("absent/a.htm")));
}

TEST_F(JournalPage, InsertsAtTheMarkAndLocatesFindings)
{
    journal().MemoriserPositionInsertion();
    journal().Texte("3");
    journal().TexteInsert("1");
    // Each insertion goes after the one before, not back at the mark, so 1 and 2 keep their order
    // before 3.
    journal().TexteInsert("2");
    EXPECT_THAT(journal().lines().last(3).join("").toStdString(),
                testing::ContainsRegex(">1<.*>2<.*>3<"));

    QString clicked;
    journal().Child = [&](const QString& index) { clicked = index; };
    EXPECT_FALSE(journal().followLocateLink("file:///a.csv"));
    EXPECT_TRUE(journal().followLocateLink("file:///journal/ZV_VRED12ZV_VREF"));
    EXPECT_EQ(clicked, "12");
    // The handler refers to a local variable, so the journal must not keep it past this test.
    journal().Child = {};
}

TEST_F(JournalPage, TakesBackWhatFollowsAMarkAndInsertsBeforeTheLinesThatCameAfter)
{
    journal().Texte("gardé");
    const qsizetype kept = journal().lineCount();
    // The mark covers the finding counters as well as the lines, so taking back the warning brings
    // its count to 0 again.
    const JournalMark mark = markJournal();
    journal().Texte("repris");
    JournalAvertissement(true, {"repris aussi"});
    takeJournalBackTo(mark);
    EXPECT_EQ(journal().lineCount(), kept);
    EXPECT_THAT(lastLine(), HasSubstr(">gard&eacute;<"));
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 0);

    journal().MemoriserPositionInsertion();
    journal().Texte("b");
    journal().TexteInsert("a");
    journal().Texte("c");
    journal().TexteInsert_LigneVide();
    // Written b, c and inserted a, blank: the four lines read a, blank, b, c.
    const QStringList last = journal().lines().last(4);
    EXPECT_THAT(last.join("").toStdString(), testing::ContainsRegex(">a<.*&nbsp;.*>b<.*>c<"));
    EXPECT_EQ(journal().lines().size(), journal().lineCount());
}

TEST_F(JournalPage, ASecondReportFollowsTheFirstInOneWellFormedPage)
{
    journal().Texte("premier");
    journal().Terminer();
    // A new heading after the end reopens the page: the old closing tags must go, leaving one at
    // the very end.
    journal().SetEnTete(TSoft::ZV, "/plans/usine.kvs", "Deuxième");
    journal().Texte("second");
    journal().Terminer();

    const QString page = journal().page();
    EXPECT_EQ(page.count("</html>"), 1);
    EXPECT_TRUE(page.endsWith("</body>\n</html>"));
    EXPECT_LT(page.indexOf(">premier<"), page.indexOf(">second<"));
    const QString saved = readTextFile(CheminJournal());
    EXPECT_THAT(saved.toStdString(), HasSubstr(">premier</p>\r\n"));
    EXPECT_TRUE(saved.endsWith("</html>\r\n"));
}

TEST_F(JournalPage, IsSavedLineByLineHoweverLongItsLines)
{
    constexpr int manyLines = 3000;
    const QStringList lines = {"Folio 01", "01-001: Folio 01 - A2"};
    for (int line = 0; line < manyLines; ++line)
        journal().Texte(QString("ligne %1 é").arg(line));
    journal().Texte(QString(100'000, u'x'));
    const std::vector<QStringView> views(lines.begin(), lines.end());
    journal().Texte(views, clBlue);
    journal().Texte(lines, clBlue);
    EXPECT_EQ(journal().lines().back(), journal().lines()[journal().lineCount() - 2]);
    journal().Terminer();
    EXPECT_EQ(readTextFile(CheminJournal()), journal().lines().join("\r\n") + "\r\n");
}

TEST(Progress, IsThrottledAndHiddenWithTheOutermostScope)
{
    constexpr int steps = 100'000;
    RecordedProgress window;
    {
        Progress outer("Lecture", steps);
        // A scope within the outer one, ended at once; its end must not hide the window while the
        // outer one lives.
        Progress("Symboles").Inc();
        EXPECT_TRUE(window.visible);
        // Goes one step past the total. These 100,001 steps must leave fewer than 1000 recorded
        // states.
        for (int i = 0; i <= steps; ++i)
            outer.Inc();
        outer.SetText("Fin");
    }
    EXPECT_FALSE(window.visible);
    EXPECT_LT(window.states.size(), steps / 100);
    EXPECT_EQ(window.states.back().position, 0);
}

} // namespace
} // namespace quimbel
