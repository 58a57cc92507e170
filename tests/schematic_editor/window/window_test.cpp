/*
 * Drives the real schematic window through commands, mouse and keys, and judges the result by the
 * saved text, the document's lists and the state of the buttons. The undo tests keep the saved
 * text from before the change and compare it afterwards, so a leftover in that text shows up.
 * Other tests follow what belongs to a window or a folio, such as the tool, the view and the
 * marks, and the last one checks snapping without a window.
 */
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/marks/highlights.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAction>

namespace quimbel::zarvel {

using Window = ZarvelTest;

TEST_F(Window, AToolsChangeIsOneUndoStepAndMarksTheDocumentModified)
{
    open(Sketch().coil("KM1", {8000, 4000}).wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();

    run(Cmd::Junction);
    EXPECT_EQ(statusText(), "BG: Placer | ESC: Fin");
    click({6000, 8000});
    run(Cmd::Rulers);
    photograph("window");

    ASSERT_EQ(schema().ListJ.size(), 1);
    EXPECT_EQ(schema().ListJ[0].Pos, (TPoint{6000, 8000}));
    EXPECT_TRUE(window().history().isModified());
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Nouvelle jonction");

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
    // The tool in hand is not part of the step: undoing the junction leaves its mode on.
    EXPECT_EQ(window().tool().mode(), SchematicMode::mJonctionNew);
    EXPECT_FALSE(frame().commands().action(Cmd::Undo).isEnabled());
}

TEST_F(Window, AnEditLeftWithoutCommitRollsBackEvenWhatAnInnerOneCommitted)
{
    SchematicHost& host = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const QString before = savedText();
    {
        Edit outer(host, "outer");
        outer.document().ListF.clear();
        // Declared last, the inner edit is destroyed first; its committed title stays subject to
        // the outer edit, which ends at the brace without a commit.
        Edit inner(host, "inner");
        inner.document().Dive0.Titre = "Pompe";
        inner.commit();
    }
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(host.history().isModified());
    EXPECT_FALSE(host.history().canUndo());
}

TEST_F(Window, TheToolsButtonFollowsTheActiveWindowAndEscape)
{
    const QAction& button = frame().commands().action(Cmd::Junction);
    EXPECT_FALSE(button.isEnabled());

    TChild& first = open();
    run(Cmd::Junction);
    open();
    EXPECT_FALSE(button.isChecked());
    frame().activate(first);
    EXPECT_TRUE(button.isChecked());
    key(Qt::Key_Escape);
    EXPECT_FALSE(button.isChecked());
}

TEST_F(Window, EachFolioKeepsItsViewAndAZoomCanBeWalkedBack)
{
    open(Sketch(2));
    const double wholeFolio = window().viewport().Zoom;
    run(Cmd::ZoomZone);
    drag({4000, 4000}, {10000, 8000});
    // A copy, since later calls change the window's view.
    const Viewport zoomed = window().viewport();
    EXPECT_GT(zoomed.Zoom, 3 * wholeFolio);

    window().ChangerFolio(1);
    EXPECT_EQ(window().viewport().Zoom, wholeFolio);
    window().ChangerFolio(0);
    EXPECT_EQ(window().viewport().scroll, zoomed.scroll);

    run(Cmd::PreviousView);
    EXPECT_EQ(window().viewport().Zoom, wholeFolio);
    EXPECT_FALSE(window().ChangerZoom(300.5, true));
    EXPECT_EQ(statusText(), "Limite de zoom atteinte");
}

TEST_F(Window, MarksTakeAMastersSlavesAndForgetDeletedObjects)
{
    SchematicHost& host =
        open(Sketch().coil("KM1", {4000, 4000}).contact("KM1", {8000, 4000}).link("KM1"));
    auto& marks = host.extension<TListCligno>();
    // Only the coil is added; the linked contact is marked with it.
    marks.AjouterSymbole(schema().ListS[0]);
    host.extension<Highlights>().add(schema().ListS[1]);
    EXPECT_TRUE(marks.contains(schema().ListS[1]));
    photograph("blinking_marks");

    Edit edit(host, "delete");
    edit.document().ListS.clear();
    edit.commit();
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(host.extension<Highlights>().hasSymbols());
}

TEST(Snapping, GoesToTheNearestStepAndHalfUnitsToTheEvenOne)
{
    const Viewport view{.Zoom = 20}; // One pixel per model unit.
    EXPECT_EQ(view.EcranVersModele({100, 99}, 200), (TPoint{200, 0}));
    // 60 / 63.5 is nearest to step 1, at 63.5, and 190 / 63.5 to step 3, at 190.5; both halves go
    // to the even neighbour, 64 and 190.
    EXPECT_EQ(view.EcranVersModele({60, 190}, 63.5), (TPoint{64, 190}));
}

} // namespace quimbel::zarvel
