/*
 * Presses the buttons of a program window and checks their effects, then checks that a window's
 * placement survives closing. Actions are passed in by name, and a button whose action is missing
 * stays disabled. The journal window opened on the way is shared, so it is hidden again before the
 * test ends.
 */
#include "core/widgets/program_window/program_window.h"

#include "core/foundation/journal/journal.h"
#include "core/widgets/journal/journal_browser.h"
#include "core/widgets/journal/journal_window.h"
#include "support/foundation/recorded_launches.h"
#include "support/widgets/ui.h"

#include <QScrollBar>

namespace quimbel {
namespace {

using namespace test;

TEST(ProgramWindow, ButtonRowRunsItsActionsAndDisablesTheMissingOnes)
{
    int about = 0;
    int options = 0;
    ProgramWindow window("Essai", {.about = [&] { ++about; }, .options = [&] { ++options; }});
    window.content().label("Contenu du programme");
    window.show();
    Ui ui(window);
    ui.click("BtnAPropos").click("BtnOptions").click("BtnOptions").gallery("program_window");
    EXPECT_EQ(about, 1);
    EXPECT_EQ(options, 2);
    EXPECT_FALSE(ui.get<QPushButton>("BtnVideo").isEnabled());

    // In place before the help button is pressed, so that the launch is recorded here.
    RecordedLaunches launches;
    ui.click("BtnAide");
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_TRUE(launches.opened.front().toString().endsWith(".html"));

    // Enough lines to overflow the window; in a short journal the scroll bar would have a maximum
    // of 0 and being at the end would prove nothing.
    for (int line = 0; line < 200; ++line)
        journal().Texte(QString("Ligne %1").arg(line));
    ui.click("BtnJournal");
    EXPECT_TRUE(journalWindow().isVisible());
    const QScrollBar& scroll = *Ui(journalWindow()).get<JournalBrowser>("WB").verticalScrollBar();
    EXPECT_GT(scroll.value(), 0);
    EXPECT_EQ(scroll.value(), scroll.maximum()) << "the journal opens on its last lines";
    journalWindow().hide();
    ui.click("BtnFermer");
    EXPECT_FALSE(window.isVisible());
}

TEST(ProgramWindow, ComesBackWhereTheUserLeftIt)
{
    const QRect placed(120, 90, 700, 480);
    {
        ProgramWindow window("Essai_Placement");
        window.show();
        window.setGeometry(placed);
        window.close();
    }
    ProgramWindow again("Essai_Placement");
    again.show();
    EXPECT_EQ(again.geometry().size(), placed.size());
    EXPECT_EQ(again.geometry().topLeft(), placed.topLeft());
}

} // namespace
} // namespace quimbel
