/*
 * Plays a newcomer's first session with the mouse: symbols are picked from the palettes, placed,
 * wired, named, saved and opened again. The fixture gathers the palette buttons from the main
 * window, after showing the second and third palettes. One test places each symbol once; the other
 * goes from a new file to a saved circuit read back after a restart.
 */
#include "core/model/wiring/nets/net_search.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QToolButton>

namespace quimbel::zarvel {

class FirstUse : public ZarvelTest {
protected:
    /// The 45 buttons of the three palettes.
    QList<QToolButton*> paletteButtons()
    {
        run(Cmd::ShowPalette2);
        run(Cmd::ShowPalette3);
        QList<QToolButton*> buttons =
            frame().findChildren<QToolButton*>(QRegularExpression("^dxBB\\d+$"));
        // Buttons without an icon are left out; the first test counts on exactly 45 remaining.
        buttons.removeIf([](const QToolButton* button) { return button->icon().isNull(); });
        return buttons;
    }

    void pickFromPalette(const QString& caption)
    {
        for (QToolButton* button : paletteButtons()) {
            // The click returns nothing, so this return only leaves the helper before the failure
            // below it.
            if (button->text() == caption)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        FAIL() << "No palette button " << caption.toStdString();
    }
};

TEST_F(FirstUse, EveryPaletteButtonPlacesItsSymbol)
{
    open();
    const QList<QToolButton*> buttons = paletteButtons();
    ASSERT_EQ(buttons.size(), 45);
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        button->click();
        click({12000, 8000});
        EXPECT_EQ(schema().ListS.size(), 1);
        // Empties the folio again, so each pass expects exactly one symbol.
        run(Cmd::Undo);
    }
}

TEST_F(FirstUse, ACircuitIsDrawnNamedSavedAndFoundAgain)
{
    test::expectDialog("Dlg119", [](test::Ui& ui) { ui.ok(); });
    run(Cmd::New);
    pickFromPalette("Bobine");
    click({8000, 10000});
    pickFromPalette("Co NO");
    // A right press before placing turns the symbol in hand, hence the orientation of 90 checked
    // below.
    rightClick({12000, 4000});
    click({12000, 4000});
    ASSERT_EQ(schema().ListS.size(), 2);
    const TSymbole& coil = schema().ListS[0];
    EXPECT_EQ(schema().ListS[1].Divers.Orientation, 90);

    const TPoint from = coil.LBr[0].Pos;
    const TPoint to = schema().ListS[1].LBr[1].Pos;
    run(Cmd::Wire);
    // The middle point shares X with the start and Y with the end, so the wire makes one
    // right-angled bend.
    for (const TPoint corner : {from, TPoint{from.X, to.Y}, to})
        click(corner);
    key(Qt::Key_Escape);
    const NetSearch nets(schema(), false);
    // Starting from the first wire, the search must reach the coil's pin and the contact's pin.
    EXPECT_EQ(nets.ChercherBrocheDuReseau(schema().ListF[0], false).size(), 2u);

    run(Cmd::Modify);
    // Names the coil twice, so that the undo below must go back to KM1 and not to the unnamed
    // coil.
    for (const char* name : {"KM1", "KM9"}) {
        test::expectDialog("Dlg109", [&](test::Ui& ui) { EXPECT_TRUE(ui.type("E1", name).ok()); });
        click(schema().ListS[0].Centre());
    }
    run(Cmd::Undo);
    EXPECT_EQ(schema().ListS[0].Nom(), "KM1");
    photograph("first_circuit");

    // The name has a space and an accent, which must survive both saving and opening.
    const QString path = test::scratchPath("premier schéma.kvs");
    test::expectChooser(path);
    run(Cmd::Save);
    const QString saved = savedText();
    restart();
    test::expectChooser(path);
    run(Cmd::Open);
    EXPECT_EQ(savedText(), saved);
}

} // namespace quimbel::zarvel
