#pragma once

#include "support/cabinet_editor/mokran_test.h"

// What every tool of the cabinet that edits objects owes the user. To hold a tool to it, add rows
// to a file of this folder:
//
//     INSTANTIATE_TEST_SUITE_P(Zones, Gestures, testing::ValuesIn(zoneGestures()), gestureName);

namespace quimbel::mokran {

class Gestures;

using Check = std::function<void(const TArmoire&)>;

struct Gesture {
    std::string name;
    std::function<TArmoire()> cabinet;
    /// Chooses the tool and goes as far as Escape can still take everything back.
    std::function<void(Gestures&)> begin;
    std::function<void(Gestures&)> end;
    Check expectResult;
};

class Gestures : public MokranTest, public testing::WithParamInterface<Gesture> {
public:
    using MokranTest::click;
    using MokranTest::key;
    using MokranTest::moveTo;
    using MokranTest::press;
    using MokranTest::release;
    using MokranTest::rightClick;
    using MokranTest::run;
    using MokranTest::window;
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
Gesture dragGesture(std::string name, std::function<TArmoire()> cabinet, TPoint from, TPoint to,
                    Check expectResult, Qt::MouseButton button = Qt::LeftButton);

/// A click in the delete tool with `button`, asked to confirm, and Yes to a question that holds
/// `question`.
Gesture deleteGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                      const QString& question, Check expectResult,
                      Qt::MouseButton button = Qt::LeftButton);

/// What a tool shows with the pointer over a point.
struct Hover {
    std::string name;
    Cmd tool;
    TPoint at;
    Cursor cursor;
    QString help;
    std::function<TArmoire()> cabinet;
};

class Hovers : public MokranTest, public testing::WithParamInterface<Hover> {};

inline std::string hoverName(const testing::TestParamInfo<Hover>& row)
{
    return row.param.name;
}

inline void PrintTo(const Hover& hover, std::ostream* out)
{
    *out << hover.name;
}

} // namespace quimbel::mokran
