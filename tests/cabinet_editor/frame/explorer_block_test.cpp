#include "core/editor/tool_windows/explorer/explorer_preview.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/widgets/dialog/file_chooser.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QDir>
#include <QDockWidget>
#include <QFileDialog>

namespace quimbel::mokran {

using CabinetExplorer = MokranTest;

TEST_F(CabinetExplorer, ACabinetBlockIsPreviewedInTheExplorerAndInTheOpeningDialog)
{
    const QString folder = test::scratchPath("blocs_armoire/");
    QDir().mkpath(folder);
    OptionDossier.MK_RepBlo = folder;
    TBlockMK block;
    block.objects() = everyKindCabinet();
    block.EcrireFichier(folder + "platine.mkbl");
    open();

    run(Cmd::ShowExplorer);
    QApplication::processEvents();
    test::Ui ui(*frame().findChild<QDockWidget*>("ToolExplo"));
    ui.click("BtnD5").choose("ShellLV", "platine.mkbl");
    QApplication::processEvents();
    photograph("cabinet_explorer_block");
    const auto* preview = ui.window().findChild<ExplorerPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->shownFile(), folder + "platine.mkbl");
    EXPECT_FALSE(ui.text("Message").contains("Aperçu non disponible"));

    test::expectDialog("FileChooser", [&folder](test::Ui& chooser) {
        const QImage blank = chooser.get("Apercu").grab().toImage();
        emit chooser.window<QFileDialog>().currentChanged(folder + "platine.mkbl");
        EXPECT_NE(chooser.get("Apercu").grab().toImage(), blank);
        chooser.gallery("cabinet_block_chooser").window().close();
    });
    chooseFileToOpen(nullptr, {.filter = "Bloc Liste du matériel MKBL|*.mkbl", .folder = folder});
}

} // namespace quimbel::mokran
