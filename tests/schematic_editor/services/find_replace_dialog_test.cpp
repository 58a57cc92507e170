/*
 * Replaces K1 by K10 in free texts, first over 500 folios and then under each mix of options, and
 * also covers an empty search, the preview and pairs read from a workbook. request() fills in the
 * dialog, run() carries out the command, and texts() lists the results in the order of ListT.
 * Where a test loops, each pass ends with one undo and a comparison with the saved text, so the
 * next pass starts from the same document.
 */
#include "core/foundation/journal/journal.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QElapsedTimer>
#include <QProcess>

#include <iostream>

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

class FindReplaceDialog : public ZarvelTest {
protected:
    static TTexte freeText(int folio, const QString& shown)
    {
        TTexte text(folio);
        text.Text[0] = shown;
        text.Pos = {6000, 6000};
        return text;
    }

    QStringList texts() const
    {
        QStringList all;
        // The cast lets a const method call schema(); the texts are only read through it.
        for (const TTexte& text : const_cast<FindReplaceDialog*>(this)->schema().ListT)
            all << text.Text[0];
        return all;
    }

    /// Sets every option, so that none comes back from the dialog's last use.
    static Ui& request(Ui& ui, const QString& scope, const QStringList& options)
    {
        // K1 is also the start of K11, which sets the options apart: replacing once turns "K1 K11"
        // into "K10 K11", replacing every occurrence gives "K10 K101".
        ui.click(scope).type("Edit1", "K1").type("Edit2", "K10");
        for (const char* option : {"CB10", "CB11", "CB12", "CB13"})
            ui.check(option, options.contains(option));
        return ui;
    }
};

TEST_F(FindReplaceDialog, ReplacesOverFiveHundredFoliosAndOneUndoTakesItBack)
{
    constexpr int folioCount = 500;
    TSchema large = largeSchematic(folioCount, false);
    // One text on each folio, so the count of changed texts must equal the number of folios.
    for (int folio = 0; folio < folioCount; ++folio)
        large.ListT.push_back(freeText(folio, "K1 K11"));
    open(std::move(large));
    const QString before = savedText();

    for (const bool everyOccurrence : {false, true}) {
        QElapsedTimer clock;
        expectDialog("Dlg153", [&](Ui& ui) {
            EXPECT_TRUE(ui.hasFocus("Edit1"));
            request(ui, "RB510", everyOccurrence ? QStringList{"CB13"} : QStringList{});
            if (!everyOccurrence)
                ui.gallery("find_replace");
            // Started once the fields are filled and the picture is taken, so the time covers the
            // replacement and the closing of the dialog. It is printed for information and has no
            // limit to meet.
            clock.start();
            ui.press("Edit2", Qt::Key_Return); // The keyboard's way to OK.
        });
        run(Cmd::FindReplace);
        std::cout << "Find and replace over " << folioCount << " folios: " << clock.elapsed()
                  << " ms\n";
        const QString expected = everyOccurrence ? "K10 K101" : "K10 K11";
        EXPECT_EQ(texts().count(expected), folioCount);
        EXPECT_TRUE(window().history().isModified());
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before);
    }
}

TEST_F(FindReplaceDialog, EachOptionTakesItsTexts)
{
    struct Case {
        QString scope;
        QStringList options;
        QStringList expected; ///< On the visible folio, then "K1" on the next one.
    };
    // The rows differ by one choice at a time. RB510 reaches both folios and RB500 only the
    // visible one; CB13 takes every occurrence in a text; CB11 skips texts that begin with K1 and
    // takes the one with K1 inside; CB12 wants the whole text to match; CB10 beside it lets k1
    // match as well.
    const Case cases[] = {
        {"RB510", {}, {"K10 K11", "aa K10 bb", "k1", "K10"}},
        {"RB510", {"CB13"}, {"K10 K101", "aa K10 bb", "k1", "K10"}},
        {"RB510", {"CB11"}, {"K1 K11", "aa K10 bb", "k1", "K1"}},
        {"RB510", {"CB12"}, {"K1 K11", "aa K1 bb", "k1", "K10"}},
        {"RB510", {"CB12", "CB10"}, {"K1 K11", "aa K1 bb", "K10", "K10"}},
        {"RB500", {}, {"K10 K11", "aa K10 bb", "k1", "K1"}},
    };
    open(Sketch(2)
             .text("K1 K11", {4000, 4000})
             .text("aa K1 bb", {4000, 8000})
             .text("k1", {4000, 12000})
             .on(1)
             .text("K1", {4000, 4000}));
    const QString before = savedText();
    for (const Case& each : cases) {
        expectDialog("Dlg153",
                     [&](Ui& ui) { EXPECT_TRUE(request(ui, each.scope, each.options).ok()); });
        run(Cmd::FindReplace);
        EXPECT_EQ(texts(), each.expected) << each.options.join(' ').toStdString();
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before);
    }
}

TEST_F(FindReplaceDialog, RefusesAnEmptySearchAndItsPreviewChangesNothing)
{
    open(Sketch().text("K1", {4000, 4000}));
    const QString before = savedText();
    expectDialog("Dlg153", [&](Ui& ui) {
        ui.type("Edit1", "");
        test::expectMessage("Le texte à chercher est vide");
        // The refusal keeps the dialog open, so the same script can go on with a valid search and
        // try the preview.
        EXPECT_FALSE(ui.ok());
        request(ui, "RB500", {});
        expectDialog("Dlg173",
                     [](Ui& preview) { preview.gallery("find_replace_preview").cancel(); });
        ui.click("BtnApercu").cancel();
    });
    run(Cmd::FindReplace);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(FindReplaceDialog, AppliesTheRowsOfAWorkbookAndJournalsTheBadOnes)
{
    const QString path = test::scratchPath("paires.xlsx");
    QProcess writer;
    // Each argument is one row, search and replacement parted by a bar. Rows 1 and 4 are usable,
    // row 2 counts as lacking a column and row 3 has an empty first one.
    writer.start("/usr/bin/python3", {test::sourcePath("schematic_editor/services/write_pairs.py"),
                                      path, "K1|KA1", "Q2|~", "|x", "Q2|Q20"});
    writer.waitForFinished(60000);
    // Fatal, since without the workbook the rest of the test would have nothing to read.
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    open(Sketch().text("K1", {4000, 4000}).text("Q2", {4000, 8000}));
    expectDialog("Dlg153", [&](Ui& ui) {
        test::expectChooser(path);
        ui.click("BtnOuvrir");
        EXPECT_EQ(ui.text("LabXLS"), path);
        ui.gallery("find_replace_workbook");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::FindReplace);
    // Q2 became Q20 through row 4, so the bad rows before it neither stopped the run nor altered
    // the text. The journal counts rows from 1.
    EXPECT_EQ(texts(), QStringList({"KA1", "Q20"}));
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("Ligne 2: Une des colonnes est absente"));
    EXPECT_TRUE(page.contains("Ligne 3: Colonne 1 vide"));
}

} // namespace quimbel::zarvel
