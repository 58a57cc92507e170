/*
 * Checks the round trip of a symbol that is lent to an outside editor as a file. A launcher that
 * starts nothing records the path of the lent file, and the tests write to that path as the editor
 * would. The session must then tell a saved file from an untouched one, and take it back or
 * discard it.
 */
#include "core/editor/tools/symbol/symbol_editor_session.h"

#include "core/foundation/desktop/launch.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "support/widgets/modals.h"

#include <gtest/gtest.h>

namespace quimbel {

/// Stands for the symbol editor: it remembers the file that it was given, and saves nothing.
struct IdleEditor : Launcher {
    QString lent;
    bool start(const QString&, const QStringList& arguments, const QString&) override
    {
        // The lent file is expected as the first argument; at() asserts in debug builds if there
        // is none.
        lent = arguments.at(0);
        return true;
    }
};

namespace {

// The number of pins is what tells one symbol from another in these tests.
TSymbole pinnedSymbol(int pins)
{
    TSymbole symbol;
    for (int pin = 0; pin < pins; ++pin) {
        TBroche added;
        added.Pos = {0, 400 * pin};
        symbol.LBr.push_back(added);
    }
    return symbol;
}

} // namespace

class SymbolEditorSessionTest : public testing::Test {
protected:
    // The launcher is shared by the whole program, so the previous one is kept and put back before
    // editor is destroyed.
    void SetUp() override { previous_ = installLauncher(&editor); }
    void TearDown() override { installLauncher(previous_); }

    IdleEditor editor;
    SymbolEditorSession session;

private:
    Launcher* previous_ = nullptr;
};

TEST_F(SymbolEditorSessionTest, ALentFileThatWasNeverSavedIsNotTakenForTheEditedSymbol)
{
    ASSERT_TRUE(session.lend(pinnedSymbol(2)));
    ASSERT_TRUE(QFileInfo::exists(editor.lent));
    // The file gets a folder of its own, not the bare temporary folder.
    EXPECT_NE(QFileInfo(editor.lent).absolutePath(), QDir::tempPath());
    EXPECT_FALSE(session.isReturned());

    // Taking back too early shows a message and gives nothing, but the loan goes on.
    test::expectMessage("n'a pas encore été sauvé");
    EXPECT_EQ(session.takeBack(), std::nullopt);
    EXPECT_TRUE(session.isLent());

    // A save that comes after the refusal is still taken.
    writeSymbolFile(pinnedSymbol(3), editor.lent);
    EXPECT_TRUE(session.isReturned());
}

TEST_F(SymbolEditorSessionTest, ASavedFileComesBackOnceAndTheFolderGoes)
{
    ASSERT_TRUE(session.lend(pinnedSymbol(2)));
    writeSymbolFile(pinnedSymbol(3), editor.lent);
    EXPECT_TRUE(session.isReturned());

    const std::optional<TSymbole> edited = session.takeBack();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->LBr.size(), 3u);
    EXPECT_FALSE(session.isLent());
    EXPECT_FALSE(QFileInfo::exists(editor.lent));
}

TEST_F(SymbolEditorSessionTest, ADiscardedSessionForgetsTheSave)
{
    ASSERT_TRUE(session.lend(pinnedSymbol(1)));
    writeSymbolFile(pinnedSymbol(4), editor.lent);
    // Discarding wins over a save already made: the edit is dropped and the file removed.
    session.discard();
    EXPECT_FALSE(session.isReturned());
    EXPECT_FALSE(QFileInfo::exists(editor.lent));
}

} // namespace quimbel
