/*
 * Searches symbols by file name across the ticked libraries and reads the result list, whose lines
 * carry the mark of their library. A search is started by the button or the Enter key and can be
 * stopped while it runs. Refused searches must leave the earlier results alone.
 */
#include "core/editor/library/library_browser.h"
#include "support/widgets/modals.h"
#include "viewer_test.h"

#include <QTimer>

namespace quimbel::ombrix {
namespace {

using namespace test;

class Search : public ViewerTest {};

TEST_F(Search, FindsByFileNameInEachTickedLibraryWithItsMark)
{
    // Typed in capitals to show that case is ignored. The lines are sorted before comparing, so
    // the order of discovery does not matter.
    ui.type("EditC", "RELAIS").click("BitBtnC1");
    QStringList lines = ui.items("LBC");
    lines.sort();
    EXPECT_EQ(lines, QStringList({"D1:  Relais/relais tempo.xsy", "D1:  Relais/relais_IEC.xsy",
                                  "D1:  Relais/relais_NEMA.xsy", "D2:  Divers/relais libre.xsy"}));
    EXPECT_EQ(ui.text("LabNb"), "[ 4 ]");
    EXPECT_EQ(window.ListeCourante().size(), 4);
    ui.gallery("ombrix_search");

    // A folder's name is no match: only the file's own name counts.
    ui.type("EditC", "Divers").click("BitBtnC1");
    EXPECT_TRUE(ui.items("LBC").isEmpty());
}

TEST_F(Search, StoppingTheFirstLibraryStillSearchesTheSecond)
{
    // The timer fires when events are next processed, so the stop button is clicked while the
    // search started below is running. It ends the first library early, with fewer than its three
    // matches, and the second is still searched.
    QTimer::singleShot(0, &window, [this] { ui.click("BitBtnC2"); });
    ui.type("EditC", "relais").click("BitBtnC1");
    const QStringList lines = ui.items("LBC");
    EXPECT_LT(lines.filter("D1:").size(), 3);
    EXPECT_EQ(lines.filter("D2:"), QStringList({"D2:  Divers/relais libre.xsy"}));
    EXPECT_TRUE(ui.isEnabled("BitBtnC1"));
    EXPECT_FALSE(ui.isEnabled("BitBtnC2"));
}

TEST_F(Search, RefusesAnEmptyTextJokersAndNoFolder)
{
    ui.type("EditC", "relais").click("BitBtnC1");
    // Kept to prove at the end that none of the three refusals touched the list.
    const QStringList before = ui.items("LBC");
    for (const auto& [text, message] :
         {std::pair{"", "ne peut être vide"}, {"rel*", "interdits"}}) {
        expectMessage(message);
        ui.type("EditC", text).click("BitBtnC1");
    }
    ui.check("CBC1", false).check("CBC2", false);
    expectMessage("au minimum un dossier");
    ui.type("EditC", "relais").click("BitBtnC1");
    EXPECT_EQ(ui.items("LBC"), before);
}

TEST_F(Search, EnterStartsItAndAResultShowsAlone)
{
    ui.type("EditC", "tempo").press("EditC", Qt::Key_Return);
    ASSERT_EQ(ui.items("LBC").size(), 1);
    // Clicking a result also moves the browser to the folder that holds the symbol.
    ui.clickCell("LBC", 0);
    EXPECT_EQ(window.modeVisu(), TModeVisu::mvUn);
    EXPECT_EQ(ui.text("LabSym1"), "relais tempo");
    EXPECT_EQ(ui.text("LabDir2"), "Relais");
}

} // namespace
} // namespace quimbel::ombrix
