/*
 * Gives each test a frame that starts from default options, then opens schematics in it and
 * triggers its commands. Stored toolbar and dialog settings are deleted and the options reset
 * before restart(), so that nothing from an earlier test carries over into the new frame.
 */
#include "support/schematic_editor/zarvel_test.h"

#include "core/foundation/program/startup.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"

#include <QAction>
#include <QApplication>

namespace quimbel::zarvel {

ZarvelTest::ZarvelTest()
{
    startProgram(TSoft::ZV);
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    OptionsCourantes = OptionsDefaut();
    restart();
}

ZarvelTest::~ZarvelTest() = default;

TChild& ZarvelTest::open(TSchema schematic)
{
    if (schematic.FileName.isEmpty())
        schematic.FileName = test::scratchPath("essai.kvs");
    TChild& opened = frame().addSchematic(std::make_unique<TSchema>(std::move(schematic)), {});
    // Handles the pending window events before the test uses the window.
    QApplication::processEvents();
    return opened;
}

void ZarvelTest::run(Cmd command)
{
    QAction& action = frame().commands().action(command);
    // A failed expectation is recorded, but the test goes on.
    EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    action.trigger();
}

QString ZarvelTest::savedText(const TSchema& schematic)
{
    // Works on a copy, so clearing the views leaves the open document as it is.
    TSchema copy = schematic;
    for (TFolio& folio : copy.ListFo)
        folio.Vue = {};
    return schematicText(copy);
}

} // namespace quimbel::zarvel
