/*
 * Lends a symbol to the symbol editor's real program, doubles it there by key presses and takes it
 * back into the schematic. The loan comes first, since the lent file is known from the arguments
 * the editor was started with. The drawing is taken back only once that file has changed on disk.
 * Each test ends with a single undo that must give back the text saved at its start.
 */
#include "core/foundation/files/named_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/real_program.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QPushButton>

namespace quimbel::zarvel {

using test::RealProgram;

/// The symbol editor's real program, taking the symbols that this program lends it.
class RealSymbolEditor : public RealProgram {
public:
    RealSymbolEditor() : RealProgram("Plenor") {}

    /// In the editor's window: key A, Yes to its question, Ctrl+S, Yes to as many warnings before
    /// the save; true once the file changed.
    bool doubleTheSymbolAndSave(int warnings = 0)
    {
        // Without any argument this is an empty path, not a failure.
        const QString lent = arguments().value(0);
        // Read before any key is sent, as the last wait compares the file with it.
        const QByteArray before = readNamedFile(lent);
        const QString window = windowNamed(" - Plenor");
        if (window.isEmpty())
            return false;
        test::xdotool({"mousemove", "--window", window, "600", "300"});
        press(window, "a");
        const QString question = windowNamed("Confirmer");
        if (question.isEmpty())
            return false;
        press(question, "Return");
        press(window, "ctrl+s");
        // Each announced warning has to appear, or the save counts as failed.
        for (int warning = 0; warning < warnings; ++warning) {
            const QString box = windowNamed("Avertissement");
            if (box.isEmpty())
                return false;
            press(box, "Return");
        }
        // The editor saves in its own process, so the file is polled instead of being read once.
        return test::waitUntil([&] { return readNamedFile(lent) != before; });
    }
};

class RealSymbolEditorTest : public ZarvelTest {
protected:
    void SetUp() override
    {
        if (const QString missing = test::whyNoRealPrograms(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
    }

    static int heightOf(const TSymbole& symbol) { return symbol.CalculerTaille().height(); }
    static int widthOf(const TSymbole& symbol)
    {
        // Measured on the contour, whereas heightOf takes the symbol's whole size.
        return symbol.CalculerTaille_Contour().value().width();
    }

    RealSymbolEditor editor;
};

TEST_F(RealSymbolEditorTest, ASymbolLentFromItsPopUpComesBackTwiceAsLargeAsOneUndoStep)
{
    open(Sketch(1).coil("KM1", {4000, 4000}));
    const QString before = savedText();
    const int height = heightOf(schema().ListS[0]);
    run(Cmd::Modify);
    // Set before the right click, during which the menu opens and the entry is chosen.
    test::expectMenu("Editer le symbole ( PN )");
    rightClick({4000, 4800});
    ASSERT_TRUE(editor.doubleTheSymbolAndSave());

    // Takes the edited drawing back; up to here the schematic still has the old height.
    window().findChild<QPushButton*>("BtnXSYwsOK")->click();
    EXPECT_EQ(heightOf(schema().ListS[0]), 2 * height);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(RealSymbolEditorTest, TheSymbolDialogRedrawsThePlacedSymbolWithWhatTheEditorSaved)
{
    open(Sketch(1).coil("KM1", {4000, 4000}));
    const QString before = savedText();
    const int height = heightOf(schema().ListS[0]);
    window().Btn_ZoomFolio();
    window().selectTool(TMode::mModifier);
    // Runs inside the click below, while the dialog is open: BtnXS0 lends the symbol and BtnXS1
    // takes it back, so the editor must have saved between the two.
    test::expectDialog("Dlg109", [&](test::Ui& ui) {
        ui.click("BtnXS0");
        ASSERT_TRUE(editor.doubleTheSymbolAndSave());
        ui.click("BtnXS1");
    });
    click(schema().ListS[0].Origine);

    EXPECT_EQ(heightOf(schema().ListS[0]), 2 * height);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(RealSymbolEditorTest, ADrawingDefinedAsASymbolTakesTheEditorsDrawing)
{
    TSchema drawn = Sketch(1);
    // A rectangle 2000 wide and 3000 high, hence the width of 4000 expected once doubled.
    drawn.ListDst.push_back(TDessinDsT(0, TDessinSansTexte::dst_rect, {4000, 4000}, {6000, 7000}));
    open(std::move(drawn));
    const QString before = savedText();
    run(Cmd::Modify);
    test::expectMenu("Transformer en symbole");
    test::expectDialog("Dlg179", [&](test::Ui& ui) {
        ui.click("BtnXS0");
        // A drawing has no pins, which the editor warns about before it saves.
        ASSERT_TRUE(editor.doubleTheSymbolAndSave(1));
        ui.click("BtnXS1");
        EXPECT_TRUE(ui.ok());
    });
    // On the rectangle's left edge, between its corners at heights 4000 and 7000.
    rightClick({4000, 5000});

    // Stops here if no symbol was made, since the next line reads the first one.
    ASSERT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(widthOf(schema().ListS[0]), 2 * 2000);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::zarvel
