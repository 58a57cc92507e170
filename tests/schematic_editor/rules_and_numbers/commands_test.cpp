#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using NumberingCommands = ZarvelTest;

TEST_F(NumberingCommands, AreOfferedOnAnOpenSchematicWhileTheTransferWaits)
{
    open(Sketch().wire({4000, 4000}, {12000, 4000}));
    for (const Cmd command : {Cmd::NumberWires, Cmd::WireNumberList, Cmd::CrossReferenceList,
                              Cmd::EditAllSymbols, Cmd::MarkersAndLabels, Cmd::RulesCheck}) {
        const QAction& action = frame().commands().action(command);
        EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    }
    EXPECT_FALSE(frame().commands().action(Cmd::TransferToMokran).isEnabled());
}

} // namespace
} // namespace quimbel::zarvel
