/*
 * Follows a symbol lent by another program through the editor and back. The session writes it to a
 * file and starts the editor, here only recorded; the test hands that path to its own frame,
 * changes the symbol and saves. Saving, not opening, is what makes the session report a return.
 */
#include "core/editor/files/document_saver.h"
#include "core/editor/tools/symbol/symbol_editor_session.h"
#include "support/foundation/recorded_launches.h"
#include "support/symbol_editor/plenor_test.h"

namespace quimbel::plenor {

using LentSymbol = PlenorTest;

TEST_F(LentSymbol, ASymbolLentByAnotherProgramComesBackAsPlenorSavedIt)
{
    RecordedLaunches launches;
    SymbolEditorSession session;
    const TSymbole lent = sampleSymbol();
    ASSERT_TRUE(session.lend(lent));
    ASSERT_EQ(launches.started.size(), 1);
    const QString path = launches.started.front().at(1);
    EXPECT_EQ(path, session.FileNameXSY());

    frame().receiveHandOver(symbolArguments({path}));
    EXPECT_EQ(window().fileName(), path);
    EXPECT_FALSE(session.isReturned());
    // The answer must be waiting before the key is pressed, because the key brings up the
    // question.
    test::expectMessage("multipliée par 2", Answer::Yes);
    key(Qt::Key_A);
    run(Cmd::Save);
    EXPECT_TRUE(session.isReturned());
    const std::optional<TSymbole> back = session.takeBack();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CalculerTaille().height(), 2 * lent.CalculerTaille().height());
}

} // namespace quimbel::plenor
