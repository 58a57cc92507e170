#pragma once

#include "support/schematic_editor/zarvel_test.h"

// What every tool that edits objects owes the user. To hold a tool to it, add a file to this
// folder with a row per gesture:
//
//     INSTANTIATE_TEST_SUITE_P(Wires, Gestures, testing::ValuesIn(wireGestures()), gestureName);

namespace quimbel::zarvel {

class Gestures;

struct Gesture {
    std::string name;
    std::function<TSchema()> schematic;
    /// Chooses the tool and goes as far as Escape can still take everything back.
    std::function<void(Gestures&)> begin;
    std::function<void(Gestures&)> end;
    std::function<void(const TSchema&)> expectResult;
};

class Gestures : public ZarvelTest, public testing::WithParamInterface<Gesture> {
public:
    using ZarvelTest::click;
    using ZarvelTest::key;
    using ZarvelTest::moveTo;
    using ZarvelTest::press;
    using ZarvelTest::release;
    using ZarvelTest::rightClick;
    using ZarvelTest::run;
    using ZarvelTest::window;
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
Gesture dragGesture(std::string name, std::function<TSchema()> schematic, TPoint from, TPoint to,
                    std::function<void(const TSchema&)> expectResult,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});

/// A click in the delete tool, and Yes to a question that holds `question`.
Gesture deleteGesture(std::string name, std::function<TSchema()> schematic, TPoint at,
                      const QString& question, std::function<void(const TSchema&)> expectResult);

} // namespace quimbel::zarvel
