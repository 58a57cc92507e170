#pragma once

#include "cabinet_gesture.h"

// Rows of the move, delete and modify tools, whose gestures begin where the pointer is shown.

namespace quimbel::mokran {

using Check = std::function<void(const TArmoire&)>;

/// What the pointer shows where a row's gesture begins.
struct Shown {
    Cursor cursor;
    MouseHelp help;
};

/// A press at `from`, a move to `to` and a release, in the move tool.
CabinetGesture dragGesture(std::string name, std::function<TArmoire()> cabinet, TPoint from,
                           TPoint to, Check expectResult, Shown shown,
                           Qt::MouseButton button = Qt::LeftButton);

/// A click in the delete tool with `button`, asked to confirm, and Yes to a question that holds
/// `question`.
CabinetGesture deleteGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                             const QString& question, Check expectResult, Shown shown,
                             Qt::MouseButton button = Qt::LeftButton);

/// A click in the modify tool, and the dialog that it opens answered by typing into a control.
CabinetGesture modifyGesture(std::string name, std::function<TArmoire()> cabinet, TPoint at,
                             const QString& dialog, const QString& control, const QString& text,
                             Check expectResult, Shown shown);

} // namespace quimbel::mokran
