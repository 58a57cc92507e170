#include "cabinet_editor/dialogs/modify_targets.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/text/text_handlers.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {
namespace {

using test::expectDialog;
using test::Ui;

using Handlers = quimbel::Handlers<EditorHost, FolioPicker, Target>;

/// The modify tool with the handlers of the objects whose dialogs these are.
void startModifying(TChild& window)
{
    const std::vector<Handlers::Handler> handlers{
        [](const Pick& pick) { return modifyText(pick, {}); },
        modifyTextZone,
        modifyReservedZone,
        modifyDuct,
        modifyRail,
    };
    window.setTool(std::make_unique<ModifyTool>(window, Handlers::inOrder(window, handlers)));
}

struct Click {
    const char* what;
    TPoint point;
    const char* form;
    std::function<void(Ui&)> change;
};

using ModifyByMouse = MokranTest;

TEST_F(ModifyByMouse, EachObjectChangedInItsDialogComesBackWithOneUndo)
{
    open(everyKindCabinet());
    const std::vector<Click> clicks{
        {"text",
         {2200, 1400},
         "Dlg105ZV",
         [](Ui& ui) { ui.type("Edit1", "Armoire secondaire").press("Edit1", Qt::Key_Return); }},
        {"text zone",
         {20200, 3200},
         "Dlg131ZV",
         [](Ui& ui) { ui.choose("CBAlign", 1).press("CBAlign", Qt::Key_Return); }},
        {"reserved zone",
         {17000, 12000},
         "Dlg117",
         [](Ui& ui) { ui.type("Edit1", "Réserve").press("Edit1", Qt::Key_Return); }},
        {"duct",
         {14000, 2400},
         "Dlg103",
         [](Ui& ui) { ui.type("SNL", "150").press("SNL", Qt::Key_Return); }},
        {"rail",
         {20000, 7000},
         "Dlg113",
         [](Ui& ui) { ui.click("RBV").press("SNH", Qt::Key_Return); }},
    };
    for (const Click& object : clicks) {
        SCOPED_TRACE(object.what);
        startModifying(window());
        const QString before = savedText();
        const int steps = window().history().undoCount();
        expectDialog(object.form, object.change);
        click(object.point);
        EXPECT_NE(savedText(), before);
        EXPECT_EQ(window().history().undoCount(), steps + 1);
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before);
    }
}

} // namespace
} // namespace quimbel::mokran
