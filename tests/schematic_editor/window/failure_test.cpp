/*
 * Makes commands, tools and observers throw, and checks that the document comes back unchanged,
 * that no edit stays open and that the error's text reaches the user. The sign of a rollback is
 * the same in most tests: an edit clears the wires without committing, and savedText() must then
 * equal the copy taken before. DragTool supplies the gestures, keeping its edit open from press to
 * cancel. The last test is apart from this and covers the check a command table makes on its rows.
 */
#include "core/editor/commands/command_table.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/error.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAction>

namespace quimbel::zarvel {
namespace {

using Failure = ZarvelTest;
using test::expectMessage;

/// A drag that holds its edit between events, as the move tool does; what each handler does
/// besides is the test's.
class DragTool : public HostedTool<SchematicHost> {
public:
    explicit DragTool(SchematicHost& host) : HostedTool(host, TMode::mNul) {}

    // The hooks start as empty lambdas because calling an empty std::function would throw an error
    // of its own.
    std::function<void()> onPress = [] {};
    std::function<void()> onMove = [] {};
    bool cancelledDuringPress = false;

    void press(const PointerEvent&) override
    {
        edit_.emplace(host(), "Déplacer");
        // Clears the wires without a commit, so that a gesture that is not rolled back shows up as
        // a difference in savedText().
        edit_->document().ListF.clear();
        onPress();
        // Read after the hook has run: an empty edit_ here means that cancel() was called while
        // press() was still on the stack.
        cancelledDuringPress = !edit_;
    }

    void move(const PointerEvent&) override { onMove(); }
    // Destroying an edit that was not committed is what restores the document.
    void cancel() override { edit_.reset(); }

private:
    std::optional<Edit<SchematicHost>> edit_;
};

constexpr Cmd failingCommand = Cmd::Rulers;

TEST_F(Failure, ACommandThatThrowsIsRolledBackShownAndTheProgramGoesOn)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    frame().commands().bind(failingCommand, [&] {
        Edit edit(host, "Effacer");
        edit.document().ListF.clear();
        throw Error("Disque plein");
    });
    frame().commands().refresh();

    expectMessage("Disque plein");
    run(failingCommand);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(host.history().isModified());
    EXPECT_FALSE(host.history().canUndo());

    // An ordinary command and click after the failure show that the window still takes edits.
    run(Cmd::Junction);
    click({6000, 8000});
    EXPECT_EQ(schema().ListJ.size(), 1);
}

TEST_F(Failure, AToolThatThrowsMidGestureIsRolledBackShownAndReplaced)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    const TMode idle = host.tool().mode();
    auto owned = std::make_unique<DragTool>(host);
    // The reference is taken before ownership moves to the host. It is good only while the host
    // keeps this tool, so this test does not touch it after the move that throws.
    DragTool& tool = *owned;
    host.setTool(std::move(owned));

    press({6000, 8000});
    ASSERT_TRUE(host.history().isEditing());
    // The hook is set only after the press, so that the exception comes while the edit is open.
    tool.onMove = [] { throw Error("Mémoire insuffisante"); };
    expectMessage("Mémoire insuffisante");
    moveTo({8000, 8000});
    release({8000, 8000});

    EXPECT_FALSE(host.history().isEditing());
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(host.tool().mode(), idle);
    EXPECT_EQ(dynamic_cast<DragTool*>(&host.tool()), nullptr);
}

TEST_F(Failure, ACommandThatFailsDuringADragEndsTheDrag)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    host.setTool(std::make_unique<DragTool>(host));
    frame().commands().bind(failingCommand, [] { throw Error("Fichier verrouillé"); });
    frame().commands().refresh();

    press({6000, 8000});
    expectMessage("Fichier verrouillé");
    // Triggered between press and release, with the drag's edit still open. The command makes no
    // edit itself, so what must be rolled back is the drag's.
    frame().commands().action(failingCommand).trigger();

    EXPECT_FALSE(host.history().isEditing());
    EXPECT_EQ(savedText(), before);
}

TEST_F(Failure, CancellingTheGestureFromAHandlerEndsItOnceTheHandlerReturns)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    auto owned = std::make_unique<DragTool>(host);
    DragTool& tool = *owned;
    tool.onPress = [this] { window().cancelGesture(); };
    host.setTool(std::move(owned));

    press({6000, 8000});
    // The cancel asked for inside press() waits until the handler has returned: edit_ is still set
    // at its last line, and the edit is gone once the event is over.
    EXPECT_FALSE(tool.cancelledDuringPress);
    EXPECT_FALSE(host.history().isEditing());
    EXPECT_EQ(savedText(), before);
    // A cancelled tool stays in place, unlike one that throws.
    EXPECT_EQ(&host.tool(), &tool);
}

TEST_F(Failure, ARollbackWhoseObserverThrowsStillRestoresAndTellsLater)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    const QObject observer;
    // The observer is the context of both connections, so they end when it is destroyed.
    QObject::connect(&host.history(), &EditHistory::documentRestored, &observer,
                     [] { throw Error("Vue perdue"); });
    int changes = 0;
    QObject::connect(&host.history(), &EditHistory::documentChanged, &observer, [&] { ++changes; });
    {
        // Left without a commit, so the closing brace rolls back and emits documentRestored, whose
        // handler throws. The text must still be restored and documentChanged must still arrive
        // once.
        Edit edit(host, "Effacer");
        edit.document().ListF.clear();
    }
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(host.history().isEditing());

    // The message is expected only here, after the rollback, because it is shown when the event
    // loop next runs.
    expectMessage("Vue perdue");
    QCoreApplication::processEvents();
}

TEST(CommandTable, RefusesTwoRowsOfOneTag)
{
    // The tags alone clash; the two texts differ.
    constexpr CommandSpec rows[] = {{Cmd::Open, "Ouvrir"}, {Cmd::Open, "Ouvrir encore"}};
    QWidget frame;
    EXPECT_THROW(CommandTable(rows, frame), std::invalid_argument);
}

} // namespace
} // namespace quimbel::zarvel
