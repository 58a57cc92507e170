/*
 * Gives each cabinet editor test a real frame on factory options, opens cabinets in it, runs
 * commands through their actions and writes a cabinet's text for comparison.
 */
#include "support/cabinet_editor/mokran_test.h"

#include "core/foundation/program/startup.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/foundation/test_environment.h"

#include <QAction>
#include <QApplication>

namespace quimbel::mokran {

MokranTest::MokranTest()
{
    startProgram(TSoft::MK);
    // Both files and the options must be reset before restart(), as the new frame is built on
    // whatever settings it finds.
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    OptionsCourantes = OptionsDefaut();
    restart();
}

MokranTest::~MokranTest() = default;

TChild& MokranTest::open(TArmoire cabinet, DocumentOrigin origin)
{
    if (cabinet.FileName.isEmpty())
        cabinet.FileName = test::scratchPath("essai.mkvu");
    if (cabinet.ListFo.empty()) {
        cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
        TFolioMK& folio = cabinet.folioMK(0);
        folio.CalculerDimTravail();
        folio.CalculerCadreRepere();
    }
    TChild& opened = frame().addCabinet(std::make_unique<TArmoire>(std::move(cabinet)), origin);
    QApplication::processEvents();
    return opened;
}

void MokranTest::run(Cmd command)
{
    QAction& action = frame().commands().action(command);
    EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    action.trigger();
}

QString MokranTest::savedText(const TArmoire& cabinet)
{
    // The views are cleared in a copy, so the caller's cabinet keeps its own.
    TArmoire copy = cabinet;
    for (TFolio& folio : copy.ListFo)
        folio.Vue = {};
    return cabinetText(copy);
}

} // namespace quimbel::mokran
