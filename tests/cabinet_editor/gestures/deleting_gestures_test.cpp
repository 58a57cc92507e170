/*
 * Tables of delete, modify and move gestures are built here and handed to the parameterized
 * CabinetGestures suite, while the DeleteByMouse tests drive the window directly. A row pairs a
 * function that builds a cabinet with the steps that choose a tool, begin and end a gesture, then
 * a check of the resulting cabinet and the cursor and help due where the pointer rests. Messages,
 * menus and dialogs are answered by expectations queued ahead of the click that opens them, so
 * that order has to be kept.
 */
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/view/canvas_view.h"
#include "editing_rows.h"
#include "laid_out_cabinet.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"

namespace quimbel::mokran {

namespace {

// The three points lie on the objects of cabinetWithRails. The first rail starts at X 2000 with
// length 8000, so X 6000 is its middle; the second runs from 12000 to 18000, and X 16000 keeps
// clear of its terminal at 14000.
constexpr TPoint emptyRailEdge{6000, 20000};
constexpr TPoint loadedRailEdge{16000, 20000};
constexpr TPoint ductEdge{6000, 26000};

TRail railAt(TPoint origin, int length)
{
    TRail rail(0);
    rail.Origine = origin;
    rail.Dim.Longueur = length;
    return rail;
}

/// An empty rail, a rail that carries a terminal, and a duct below them.
TArmoire cabinetWithRails()
{
    TArmoire cabinet;
    cabinet.ListR.push_back(railAt({2000, 20000}, 8000));
    cabinet.ListR.push_back(railAt({12000, 20000}, 6000));
    // The terminal's X 14000 falls between the ends of the second rail and its Y is 400 below the
    // rail's, which makes that rail the loaded one. The first rail has to stay bare for the
    // EmptyRail row.
    cabinet.ListS.push_back(sampleTerminal("X1.2", {14000, 20400}, 0));
    TGoulotte duct(0);
    duct.Origine = {2000, 26000};
    duct.Dim.Longueur = 8000;
    cabinet.ListG.push_back(duct);
    return cabinet;
}

/// A click on a rail, and the item of its pop-up chosen when it has one.
CabinetGesture railDeleted(std::string name, TPoint at, std::optional<QString> item, Check check)
{
    // The pop-up opens during the click, so its answer is queued first. With std::nullopt nothing
    // is queued, which is how the empty rail states that it goes without a menu.
    const auto end = [at, item](CabinetGestures& user) {
        if (item)
            test::expectMenu(*item);
        user.click(at);
    };
    // Unlike deleteGesture, this row leaves ConfirmerDelete alone and queues no message: the menu
    // is the only answer it gives.
    return {std::move(name),
            cabinetWithRails,
            command(Cmd::Delete),
            pointAt(at),
            end,
            std::move(check),
            at,
            CabinetCursor::RAIL_DEP,
            {"Supprimer le rail"}};
}

std::vector<CabinetGesture> deletions()
{
    // Both symbol rows show the same help, as the button decides the outcome: left removes the
    // symbol, right removes its equipment entry as well.
    const Shown symbol{
        Cursor::SYMBOLE,
        {"Supprimer le symbole", "Supprimer aussi de la liste du matériel importé", "Fin"}};
    // Binds laidOutCabinet for the rows that use it; the rail and duct rows name cabinetWithRails
    // themselves.
    const auto deleted = [](std::string name, TPoint at, const QString& question, Check check,
                            Shown shown, Qt::MouseButton button = Qt::LeftButton) {
        return deleteGesture(std::move(name), laidOutCabinet, at, question, std::move(check), shown,
                             button);
    };
    return {
        deleted(
            "Symbol", coilBody, "Supprimer KM1",
            [](const TArmoire& c) {
                // Of KM1 and X1.1 only the terminal is left. The size assertions leave the lambda
                // on failure, so ListMkli[0] is not read from an empty list.
                ASSERT_EQ(c.ListS.size(), 1);
                ASSERT_EQ(c.ListMkli.size(), 1);
                EXPECT_FALSE(c.ListMkli[0].EnPlace) << "its entry is to place again";
            },
            symbol),
        deleted(
            "SymbolAndItsEntry", coilBody, "Supprimer KM1",
            [](const TArmoire& c) {
                EXPECT_EQ(c.ListS.size(), 1);
                EXPECT_TRUE(c.ListMkli.empty());
            },
            symbol, Qt::RightButton),
        deleted("Zone", {7000, 14000}, "Supprimer la zone de réserve ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListZr.empty()); },
                {CabinetCursor::ZRE, {"Supprimer la zone de réserve"}}),
        deleted("Text", textAnchor + TPoint{400, 200}, "Supprimer le texte ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListT.empty()); },
                {Cursor::TEXTE,
                 {"Supprimer le texte", {}, {}, "CTRL + Clic: Suivre le lien internet"}}),
        deleted("Note", notePosition + TPoint{200, 400}, "Supprimer la note ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListZn.empty()); },
                {Cursor::ZONENOTE,
                 {"Supprimer la note", {}, {}, "CTRL + Clic: Suivre le lien internet"}}),
        railDeleted("EmptyRail", emptyRailEdge, std::nullopt,
                    [](const TArmoire& c) { EXPECT_EQ(c.ListR.size(), 1); }),
        railDeleted("RailAndItsSymbols", loadedRailEdge, "Supprimer le rail et les symboles",
                    [](const TArmoire& c) {
                        // One of two rails remains, and the terminal, the cabinet's single symbol,
                        // goes with its rail; RailAlone expects it to stay.
                        EXPECT_EQ(c.ListR.size(), 1);
                        EXPECT_TRUE(c.ListS.empty());
                    }),
        railDeleted("RailAlone", loadedRailEdge, "Supprimer le rail seul",
                    [](const TArmoire& c) {
                        EXPECT_EQ(c.ListR.size(), 1);
                        EXPECT_EQ(c.ListS.size(), 1);
                    }),
        deleteGesture("Duct", cabinetWithRails, ductEdge, "Supprimer la goulotte ?",
                      [](const TArmoire& c) { EXPECT_TRUE(c.ListG.empty()); },
                      {CabinetCursor::GOUL_DEP, {"Supprimer la goulotte"}}),
        modifyGesture("RailInItsDialog", cabinetWithRails, emptyRailEdge, "Dlg113", "SNL", "60",
                      [](const TArmoire& c) { EXPECT_EQ(c.ListR[0].Dim.Longueur, 6000); },
                      {CabinetCursor::RAIL_DEP, {"Modifier le rail"}}),
        modifyGesture("DuctInItsDialog", cabinetWithRails, ductEdge, "Dlg103", "SNL", "60",
                      [](const TArmoire& c) { EXPECT_EQ(c.ListG[0].Dim.Longueur, 6000); },
                      {CabinetCursor::GOUL_DEP, {"Modifier la goulotte"}}),
        dragGesture("RailByTheMoveTool", cabinetWithRails, emptyRailEdge,
                    emptyRailEdge + TPoint{0, 1000},
                    [](const TArmoire& c) {
                        // The rail is pressed at X 6000, yet its origin keeps X 2000: the drag
                        // adds its offset of {0, 1000} to the origin, taking Y from 20000 to
                        // 21000.
                        EXPECT_EQ(c.ListR[0].Origine, (TPoint{2000, 21000}));
                    },
                    {CabinetCursor::RAIL_DEP,
                     {"Déplacer   CTRL=Dép. H   ALT=Dép. V", "Joindre les symboles"}}),
    };
}

using DeleteByMouse = MokranTest;

TEST_F(DeleteByMouse, NoToTheQuestionLeavesNoStep)
{
    OptionsCourantes.ConfirmerDelete = true;
    open(laidOutCabinet());
    // Comparing the whole saved text catches a change in any saved part of the cabinet, not just a
    // missing zone.
    const QString before = savedText();
    run(Cmd::Delete);
    test::expectMessage("Supprimer la zone de réserve ?", Answer::No);
    // The point is the middle of the reserved zone, which spans X 4000 to 10000 and Y 12000 to
    // 16000.
    click({7000, 14000});
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(DeleteByMouse, WithoutQuestionsAClickDeletes)
{
    // No message is queued and ConfirmerDelete is not set, so the click alone has to remove the
    // zone.
    open(laidOutCabinet());
    run(Cmd::Delete);
    click({7000, 14000});
    EXPECT_TRUE(cabinet().ListZr.empty());
}

TEST_F(DeleteByMouse, OnNothingThePointerSaysDeleteAndAClickSaysSo)
{
    open(laidOutCabinet());
    run(Cmd::Delete);
    // This point is empty in laidOutCabinet, whose zone ends at Y 16000, though the same
    // coordinates hit the loaded rail in cabinetWithRails.
    moveTo({16000, 20000});
    // Pixmaps are turned into images because QImage can be compared by content, which QPixmap does
    // not offer.
    EXPECT_EQ(window().view().viewport()->cursor().pixmap().toImage(),
              cursorFor(Cursor::SUPRIMER).pixmap().toImage());
    click({16000, 20000});
    EXPECT_EQ(statusText(), "il n'y a pas d'objet ici");
}

} // namespace

// The prefix keeps these test names apart from those of the other tables that feed the same suite.
INSTANTIATE_TEST_SUITE_P(Deleted, CabinetGestures, testing::ValuesIn(deletions()), rowName);

} // namespace quimbel::mokran
