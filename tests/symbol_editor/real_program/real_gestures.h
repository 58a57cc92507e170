#pragma once

#include "real_plenor.h"

#include <functional>
#include <string>

namespace quimbel::plenor {

class RealGestures;

/// One gesture of a tool by the real mouse and keys, as a row of a table.
struct RealGesture {
    std::string tool;
    std::string checks;
    /// Chooses the tool and goes as far as Escape can still take everything back.
    std::function<void(RealGestures&)> begin;
    std::function<void(RealGestures&)> end;
    /// What the saved file holds after the gesture, against what it held before.
    std::function<void(const TSymbole& before, const TSymbole& saved)> expectResult;
    /// The undo steps that the gesture takes; none for one that changes only the view.
    int edits = 1;
};

/// Plays a table of gestures in one program: each gives its result in the saved file, its
/// undo steps give the saved text back, and Escape in its middle leaves the symbol as it was.
class RealGestures : public RealPlenor {
public:
    using RealPlenor::acceptBox;
    using RealPlenor::answer;
    using RealPlenor::answerTyping;
    using RealPlenor::choose;
    using RealPlenor::clickModel;
    using RealPlenor::moveToModel;
    using RealPlenor::pressKeys;
    using RealPlenor::pressModel;
    using RealPlenor::releaseModel;
    using RealPlenor::rightClickModel;

protected:
    /// Writes the symbol, starts the program on it and plays every row.
    void playAll(const QString& name, const TSymbole& symbol, const std::vector<RealGesture>& rows);

private:
    void play(const RealGesture& row);
    void playEscaped(const RealGesture& row);
};

} // namespace quimbel::plenor
