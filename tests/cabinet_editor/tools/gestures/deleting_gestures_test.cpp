#include "cabinet_editor/window/cabinet_cursors.h"
#include "gesture.h"
#include "laid_out_cabinet.h"
#include "support/model/sample_symbols.h"

namespace quimbel::mokran {

namespace {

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
TArmoire railCabinet()
{
    TArmoire cabinet;
    cabinet.ListR.push_back(railAt({2000, 20000}, 8000));
    cabinet.ListR.push_back(railAt({12000, 20000}, 6000));
    cabinet.ListS.push_back(sampleTerminal("X1.2", {14000, 20400}, 0));
    TGoulotte duct(0);
    duct.Origine = {2000, 26000};
    duct.Dim.Longueur = 8000;
    cabinet.ListG.push_back(duct);
    return cabinet;
}

std::vector<Gesture> railDeletions()
{
    const auto begin = [](TPoint at) {
        return [at](Gestures& user) {
            user.run(Cmd::Delete);
            user.moveTo(at);
        };
    };
    const auto clickOn = [](TPoint at, std::function<void()> answer) {
        return [at, answer](Gestures& user) {
            answer();
            user.click(at);
        };
    };
    return {
        {"EmptyRail", railCabinet, begin(emptyRailEdge), clickOn(emptyRailEdge, [] {}),
         [](const TArmoire& c) { EXPECT_EQ(c.ListR.size(), 1); }},
        {"RailAndItsSymbols", railCabinet, begin(loadedRailEdge),
         clickOn(loadedRailEdge, [] { test::expectMenu("Supprimer le rail et les symboles"); }),
         [](const TArmoire& c) {
             EXPECT_EQ(c.ListR.size(), 1);
             EXPECT_TRUE(c.ListS.empty());
         }},
        {"RailAlone", railCabinet, begin(loadedRailEdge),
         clickOn(loadedRailEdge, [] { test::expectMenu("Supprimer le rail seul"); }),
         [](const TArmoire& c) {
             EXPECT_EQ(c.ListR.size(), 1);
             EXPECT_EQ(c.ListS.size(), 1);
         }},
        deleteGesture("Duct", railCabinet, ductEdge, "Supprimer la goulotte ?",
                      [](const TArmoire& c) { EXPECT_TRUE(c.ListG.empty()); }),
    };
}

std::vector<Gesture> deletions()
{
    const auto deleted = [](std::string name, TPoint at, const QString& question, Check check,
                            Qt::MouseButton button = Qt::LeftButton) {
        return deleteGesture(std::move(name), laidOutCabinet, at, question, std::move(check),
                             button);
    };
    return {
        deleted("Symbol", coilBody, "Supprimer KM1",
                [](const TArmoire& c) {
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
        deleted("Note", notePosition + TPoint{200, 400}, "Supprimer la note ?",
                [](const TArmoire& c) { EXPECT_TRUE(c.ListZn.empty()); }),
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
        {"Rail", Cmd::Delete, emptyRailEdge, CabinetCursor::RAIL_DEP, "BG: Supprimer le rail",
         railCabinet},
        {"Duct", Cmd::Delete, ductEdge, CabinetCursor::GOUL_DEP, "BG: Supprimer la goulotte",
         railCabinet},
        {"MoveRail", Cmd::Move, emptyRailEdge, CabinetCursor::RAIL_DEP,
         "BG: Déplacer   CTRL=Dép. H   ALT=Dép. V | BD: Joindre les symboles", railCabinet},
    };
}

using DeleteByMouse = MokranTest;

TEST_F(DeleteByMouse, NoToTheQuestionLeavesNoStep)
{
    OptionsCourantes.ConfirmerDelete = true;
    open(laidOutCabinet());
    const QString before = savedText();
    run(Cmd::Delete);
    test::expectMessage("Supprimer la zone de réserve ?", Answer::No);
    click({7000, 14000});
    EXPECT_EQ(savedText(), before);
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
    click({16000, 20000});
    EXPECT_EQ(statusText(), "il n'y a pas d'objet ici");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(DeletedRails, Gestures, testing::ValuesIn(railDeletions()), gestureName);
INSTANTIATE_TEST_SUITE_P(Deleted, Gestures, testing::ValuesIn(deletions()), gestureName);
INSTANTIATE_TEST_SUITE_P(Deleting, Hovers, testing::ValuesIn(deleteHovers()), hoverName);

} // namespace quimbel::mokran
