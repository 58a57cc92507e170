/*
 * Checks what the delete tool removes, what it asks first and what its hover hints announce. Two
 * tables feed the shared Gestures and Hovers suites; three further tests drive the window directly
 * for a refused question, a deletion without one and a click on an empty spot.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"
#include "laid_out_cabinet.h"

namespace quimbel::mokran {

namespace {

std::vector<Gesture> deletions()
{
    const auto deleted = [](std::string name, TPoint at, const QString& question, Check check,
                            Qt::MouseButton button = Qt::LeftButton) {
        return deleteGesture(std::move(name), laidOutCabinet, at, question, std::move(check),
                             button);
    };
    // The first two rows share their point and question, so the button alone makes the difference:
    // left keeps the symbol's entry in the material list, right removes it too.
    return {
        deleted("Symbol", coilBody, "Supprimer KM1",
                [](const TArmoire& c) {
                    // Asserted, because the check below reads the first entry.
                    ASSERT_EQ(c.ListS.size(), 1);
                    ASSERT_EQ(c.ListMkli.size(), 1);
                    EXPECT_FALSE(c.ListMkli[0].EnPlace) << "its entry is to place again";
                }),
        deleted(
            "SymbolAndItsEntry", coilBody, "Supprimer KM1",
            [](const TArmoire& c) {
                EXPECT_EQ(c.ListS.size(), 1);
                EXPECT_TRUE(c.ListMkli.empty());
            },
            Qt::RightButton),
        deleted("Zone", {7000, 14000}, "Supprimer la zone de réserve ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListZr.empty()); }),
        deleted("Text", textAnchor + TPoint{400, 200}, "Supprimer le texte ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListT.empty()); }),
    };
}

std::vector<Hover> deleteHovers()
{
    return {
        {"Symbol", Cmd::Delete, coilBody, Cursor::SYMBOLE,
         "BG: Supprimer le symbole | BD: Supprimer aussi de la liste du matériel importé | ESC: "
         "Fin",
         laidOutCabinet},
        {"Zone",
         Cmd::Delete,
         {7000, 14000},
         CabinetCursor::ZRE,
         "BG: Supprimer la zone de réserve",
         laidOutCabinet},
        {"Nothing", Cmd::Delete, {16000, 20000}, Cursor::SUPRIMER, "", laidOutCabinet},
    };
}

using DeleteByMouse = MokranTest;

TEST_F(DeleteByMouse, NoToTheQuestionLeavesNoStep)
{
    // Has to be turned on here: the next test leaves the option alone and deletes without a
    // question.
    OptionsCourantes.ConfirmerDelete = true;
    open(laidOutCabinet());
    const QString before = savedText();
    run(Cmd::Delete);
    test::expectMessage("Supprimer la zone de réserve ?", Answer::No);
    click({7000, 14000});
    EXPECT_EQ(savedText(), before);
    // Equal text isn't enough: a step that changed nothing could still offer an undo.
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(DeleteByMouse, WithoutQuestionsAClickDeletes)
{
    open(laidOutCabinet());
    run(Cmd::Delete);
    click({7000, 14000});
    EXPECT_TRUE(cabinet().ListZr.empty());
}

TEST_F(DeleteByMouse, AClickOnNothingSaysSo)
{
    open(laidOutCabinet());
    run(Cmd::Delete);
    // The same empty spot as in the hover table, where the hint is empty; only the click brings a
    // message.
    click({16000, 20000});
    EXPECT_EQ(statusText(), "il n'y a pas d'objet ici");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Deleted, Gestures, testing::ValuesIn(deletions()), gestureName);
INSTANTIATE_TEST_SUITE_P(Deleting, Hovers, testing::ValuesIn(deleteHovers()), hoverName);

} // namespace quimbel::mokran
