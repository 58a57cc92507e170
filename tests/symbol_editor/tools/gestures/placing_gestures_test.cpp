/*
 * Supplies the gesture rows for the tools that place something with a click: pin, renumbering,
 * text, symbol origin and table origin. In each row the first half chooses the tool and moves the
 * pointer to the target without clicking, because Escape must still be able to leave the file text
 * unchanged. The second half clicks at that same point, and the last function checks the one value
 * the click should have changed.
 */
#include "gesture.h"
#include "symbol_editor/tools/pins/pin_tool.h"
#include "symbol_editor/tools/pins/renumber_tool.h"
#include "symbol_editor/tools/placing/placing_tools.h"

namespace quimbel::plenor {

namespace {

TSymbole sample()
{
    return PlenorTest::sampleSymbol();
}

std::vector<Gesture> placingGestures()
{
    return {
        {"Pin", sample,
         [](Gestures& user) {
             // This callback takes the place of the pin dialog and accepts the proposed model
             // unchanged, so the row runs without a window to answer.
             Btn_Broche(user.window(), user.window().pinRepeat(),
                        [](SymbolHost&, const TBroche& model) {
                            return std::optional(PinWideChanges{.model = model});
                        });
             user.moveTo({12000, 10000});
         },
         [](Gestures& user) {
             user.click({12000, 10000});
         },
         [](const TSymbole& symbol) {
             // The sample holds two pins, so the new one is at index 2. The assertion stops the
             // check before a missing third pin is read.
             ASSERT_EQ(symbol.LBr.size(), 3u);
             EXPECT_EQ(symbol.LBr[2].Pos, TPoint(12000, 10000));
         }},
        {"Renumbering", sample,
         [](Gestures& user) {
             // Counting starts at 7, and the pin at (10000, 10800) is the sample's second one,
             // LBr[1].
             user.window().setTool(
                 std::make_unique<RenumberTool>(user.window(), user.window().detection(), 7));
             user.moveTo({10000, 10800});
         },
         [](Gestures& user) {
             user.click({10000, 10800});
         },
         [](const TSymbole& symbol) { EXPECT_EQ(symbol.LBr[1].Num, "7"); }},
        {"Text", sample,
         [](Gestures& user) {
             auto& templates = user.window().extension<PlacingTemplates>();
             user.window().setTool(std::make_unique<TextPlacingTool>(user.window(), templates.T1));
             user.moveTo({12000, 12000});
         },
         [](Gestures& user) {
             user.click({12000, 12000});
         },
         [](const TSymbole& symbol) { EXPECT_EQ(symbol.LTe.size(), 1u); }},
        {"SymbolOrigin", sample,
         [](Gestures& user) {
             user.run(Cmd::SymbolOrigin);
             user.moveTo({12000, 12000});
         },
         [](Gestures& user) {
             user.click({12000, 12000});
         },
         [](const TSymbole& symbol) { EXPECT_EQ(symbol.Origine, TPoint(12000, 12000)); }},
        {"TableOrigin", sample,
         [](Gestures& user) {
             user.run(Cmd::TableOrigin);
             user.moveTo({12000, 12000});
         },
         [](Gestures& user) {
             user.click({12000, 12000});
         },
         [](const TSymbole& symbol) {
             EXPECT_EQ(symbol.RefCroise.Tableau.Pos, TPoint(12000, 12000));
         }},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Placing, Gestures, testing::ValuesIn(placingGestures()), gestureName);

} // namespace quimbel::plenor
