/*
 * Checks the tools that place or renumber something in a symbol, as a table of gestures played in
 * the running program. Each row's begin stops before the first click in the view, its end does the
 * clicking, and the result is read from the saved file. All rows share one program, and begin runs
 * twice per row, so it must work again after its own gesture was undone.
 */
#include "real_gestures.h"

namespace quimbel::plenor {

namespace {

/// The sample with two more pins, numbered 3 and 4, to renumber.
TSymbole placingSymbol()
{
    TSymbole symbol = PlenorTest::sampleSymbol();
    for (const TPoint point : {TPoint{11200, 10000}, TPoint{11200, 10800}}) {
        TBroche pin = symbol.LBr[0];
        // The copy brings PosNom and PosNum along, so all three points are moved together; setting
        // Pos alone would leave the other two at the first pin.
        pin.Pos = pin.PosNom = pin.PosNum = point;
        // The size is read before the push, so with the sample's two pins the first new one gets 2
        // + 1 = 3 and the second 3 + 1 = 4.
        pin.Num = QString::number(symbol.LBr.size() + 1);
        symbol.LBr.push_back(pin);
    }
    return symbol;
}

std::vector<QString> numbersOf(const TSymbole& symbol)
{
    std::vector<QString> numbers;
    for (const TBroche& pin : symbol.LBr)
        numbers.push_back(pin.Num);
    return numbers;
}

void startPins(RealGestures& user)
{
    user.choose(Cmd::NewPin);
    // A failed assertion here only leaves this helper; the row that called it goes on with its
    // clicks.
    ASSERT_TRUE(user.answer("broche"));
}

std::vector<RealGesture> placingGestures()
{
    return {
        {"Placer une broche", "three clicks give 1, 2, 3; the next use proposes 4",
         [](RealGestures& user) {
             // Relies on the pin dialog proposing 1 at its first use in this program, so no row
             // that places pins may be put ahead of this one.
             startPins(user);
             user.moveToModel({12400, 10000});
         },
         [](RealGestures& user) {
             user.clickModel({12400, 10000});
             user.clickModel({12400, 10800});
             user.clickModel({12400, 11600});
             user.pressKeys("Escape");
             startPins(user);
             user.clickModel({13200, 10000});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LBr.size(), before.LBr.size() + 4);
             const std::vector<QString> numbers = numbersOf(saved);
             // The size check above guarantees four pins to step back over. Their numbers repeat
             // those of pins already there, so save() has warnings to accept.
             EXPECT_THAT(std::vector(numbers.end() - 4, numbers.end()),
                         testing::ElementsAre("1", "2", "3", "4"));
             EXPECT_EQ(saved.LBr.back().Pos, TPoint(13200, 10000));
         },
         4},
        {"Renuméroter une broche", "from 5: 5, 6, 7, a right click 8, then 7 again",
         [](RealGestures& user) {
             user.choose(Cmd::RenumberPin);
             ASSERT_TRUE(user.answerTyping("Renuméroter", "5"));
             user.moveToModel({10000, 10000});
         },
         [](RealGestures& user) {
             user.clickModel({10000, 10000});
             user.clickModel({10000, 10800});
             user.clickModel({11200, 10000});
             user.rightClickModel({11200, 10800});
             // The first pin is clicked a second time: its 5 becomes 7, since the left click after
             // the right click's 8 gives 7 and not 9. With edits left at 1, a single undo has to
             // take back all five clicks.
             user.clickModel({10000, 10000});
         },
         [](const TSymbole&, const TSymbole& saved) {
             EXPECT_THAT(numbersOf(saved), testing::ElementsAre("7", "6", "7", "8"));
         }},
        {"Placer un texte", "the dialog's text where it is clicked",
         [](RealGestures& user) {
             user.choose(Cmd::NewText);
             ASSERT_TRUE(user.answerTyping("texte", "Relais"));
             user.moveToModel({12400, 9200});
         },
         [](RealGestures& user) {
             user.clickModel({12400, 9200});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LTe.size(), before.LTe.size() + 1);
             EXPECT_EQ(saved.LTe.back().Text[0], "Relais");
             EXPECT_EQ(saved.LTe.back().Pos, TPoint(12400, 9200));
         }},
        {"Placer un mini dessin", "the dialog's figure where it is clicked",
         [](RealGestures& user) {
             user.choose(Cmd::NewMiniDrawing);
             ASSERT_TRUE(user.answer("mini dessin"));
             user.moveToModel({12400, 12000});
         },
         [](RealGestures& user) {
             user.clickModel({12400, 12000});
         },
         [](const TSymbole& before, const TSymbole& saved) {
             ASSERT_EQ(saved.LMd.size(), before.LMd.size() + 1);
             EXPECT_EQ(saved.LMd.back().Pos, TPoint(12400, 12000));
         }},
        {"Origine du symbole", "the symbol's origin where it is clicked",
         [](RealGestures& user) {
             user.choose(Cmd::SymbolOrigin);
             user.moveToModel({11600, 11600});
         },
         [](RealGestures& user) {
             user.clickModel({11600, 11600});
         },
         [](const TSymbole&, const TSymbole& saved) {
             EXPECT_EQ(saved.Origine, TPoint(11600, 11600));
         }},
        {"Origine du tableau des références croisées", "the table where it is clicked",
         [](RealGestures& user) {
             user.choose(Cmd::TableOrigin);
             user.moveToModel({12800, 11600});
         },
         [](RealGestures& user) {
             user.clickModel({12800, 11600});
         },
         [](const TSymbole&, const TSymbole& saved) {
             EXPECT_EQ(saved.RefCroise.Tableau.Pos, TPoint(12800, 11600));
         }},
        {"Origine du repère",
         "the window's reference origin takes no edit",
         [](RealGestures& user) {
             user.choose(Cmd::ReferenceOrigin);
             user.moveToModel({11600, 11600});
         },
         [](RealGestures& user) {
             // This row needs no expectResult: with edits at 0, play() returns before calling it,
             // and calling an empty std::function would throw.
             user.clickModel({11600, 11600});
         },
         {},
         0},
    };
}

} // namespace

TEST_F(RealGestures, EveryPlacingToolByTheRealMouse)
{
    playAll("placement.xsy", placingSymbol(), placingGestures());
}

} // namespace quimbel::plenor
