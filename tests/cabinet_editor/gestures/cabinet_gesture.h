#pragma once

#include "core/editor/tools/cursor.h"
#include "core/editor/tools/mouse_help.h"
#include "support/cabinet_editor/mokran_test.h"

// What every tool of the cabinet owes the user, held to each row of gestures: its result as one
// undo step whose undo gives back the same saved text, Escape in mid-gesture leaving the cabinet as
// it was, and the pointer named on hovering. To hold a tool to it, add a file with its rows:
//
//     INSTANTIATE_TEST_SUITE_P(Rails, CabinetGestures, testing::ValuesIn(railGestures()), rowName);

namespace quimbel::mokran {

class CabinetGestures;

struct CabinetGesture {
    std::string name;
    std::function<TArmoire()> cabinet;
    /// Chooses the tool, answering what it asks first.
    std::function<void(CabinetGestures&)> tool;
    /// Goes as far as Escape can still take everything back.
    std::function<void(CabinetGestures&)> begin;
    std::function<void(CabinetGestures&)> end;
    std::function<void(const TArmoire&)> expectResult;
    /// Where the pointer hovers right after `tool`, and what it shows there.
    TPoint hoverAt;
    Cursor cursor;
    MouseHelp help;
    /// What the status bar shows there in place of the help: a description of the object.
    QString status = {};
};

class CabinetGestures : public MokranTest, public testing::WithParamInterface<CabinetGesture> {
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

using GestureStep = std::function<void(CabinetGestures&)>;

GestureStep command(Cmd tool);
GestureStep pointAt(TPoint at);
GestureStep clickAt(TPoint at);

inline std::string rowName(const testing::TestParamInfo<CabinetGesture>& row)
{
    return row.param.name;
}

inline void PrintTo(const CabinetGesture& gesture, std::ostream* out)
{
    *out << gesture.name;
}

} // namespace quimbel::mokran
