#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "cabinet_editor/options/options.h"
#include "core/editor/tool_windows/row_view.h"
#include "support/cabinet_editor/mokran_test.h"

#include <QApplication>

#include <iostream>
#include <string>

// The cabinet editor's half of the schematic editor's `transfer_to_cabinet`, which starts this
// program so: it receives each list as the frame does from the schematic editor, and says on its
// output how many entries its equipment-list window then shows.

namespace quimbel::mokran {
namespace {

class ListReceiver : public MokranTest {
protected:
    ListReceiver()
    {
        frame().resize(1920, 1080);
        // A user who has seen the reminder of the folio's scale once.
        OptionsCourantes.FERappelerEtChoisir = false;
    }

    /// The entries to place and those placed.
    int shownEntries()
    {
        int entries = 0;
        for (const char* name : {"LBToolListeAPlacer", "LBEnPlace"})
            entries += frame().equipmentList().findChild<RowView*>(name)->model()->rowCount();
        return entries;
    }

    static void say(const std::string& line) { std::cout << line << std::endl; }
};

// Run only when asked for by name.
TEST_F(ListReceiver, DISABLED_ReceiveLists)
{
    test::answerOtherModals([](QWidget& window) { window.close(); });
    say("ready ");
    for (std::string path; std::getline(std::cin, path);) {
        frame().receiveHandOver({QString::fromStdString(path)});
        frame().equipmentList().present();
        QApplication::processEvents();
        say("shown " + std::to_string(shownEntries()));
    }
}

} // namespace
} // namespace quimbel::mokran
