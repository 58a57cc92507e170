#pragma once

#include "support/symbol_editor/plenor_test.h"

// What every tool of the symbol window owes the user. To hold a tool to it, add a file to this
// folder with a row per gesture:
//
//     INSTANTIATE_TEST_SUITE_P(Outlines, Gestures, testing::ValuesIn(outlineGestures()),
//                              gestureName);

namespace quimbel::plenor {

class Gestures;

struct Gesture {
    std::string name;
    std::function<TSymbole()> symbol;
    /// Chooses the tool and goes as far as Escape can still take everything back.
    std::function<void(Gestures&)> begin;
    std::function<void(Gestures&)> end;
    std::function<void(const TSymbole&)> expectResult;
};

class Gestures : public PlenorTest, public testing::WithParamInterface<Gesture> {
public:
    using PlenorTest::click;
    using PlenorTest::key;
    using PlenorTest::moveTo;
    using PlenorTest::press;
    using PlenorTest::release;
    using PlenorTest::run;
    using PlenorTest::window;

    void rightClick(TPoint point)
    {
        press(point, Qt::RightButton);
        release(point, Qt::RightButton);
    }
};

inline std::string gestureName(const testing::TestParamInfo<Gesture>& row)
{
    return row.param.name;
}

inline void PrintTo(const Gesture& gesture, std::ostream* out)
{
    *out << gesture.name;
}

/// A press, a move and a release in the move tool.
Gesture dragGesture(std::string name, std::function<TSymbole()> symbol, TPoint from, TPoint to,
                    std::function<void(const TSymbole&)> expectResult,
                    Qt::KeyboardModifiers keys = {});

} // namespace quimbel::plenor
