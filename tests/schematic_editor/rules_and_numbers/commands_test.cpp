/*
 * Opens a schematic holding a single wire and requires each listed command, from wire numbering to
 * the transfer, to be enabled; a failure names the action by its text.
 */
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using NumberingCommands = ZarvelTest;

TEST_F(NumberingCommands, AreOfferedOnAnOpenSchematicWithTheTransfer)
{
    open(Sketch().wire({4000, 4000}, {12000, 4000}));
    for (const Cmd command :
         {Cmd::NumberWires, Cmd::WireNumberList, Cmd::CrossReferenceList, Cmd::EditAllSymbols,
          Cmd::MarkersAndLabels, Cmd::RulesCheck, Cmd::TransferToMokran}) {
        const QAction& action = frame().commands().action(command);
        EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    }
}

} // namespace
} // namespace quimbel::zarvel
