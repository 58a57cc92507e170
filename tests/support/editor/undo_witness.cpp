#include "support/editor/undo_witness.h"

#include "support/foundation/text_diff.h"

#include <gtest/gtest.h>

#include <utility>

namespace quimbel::test {

UndoWitness::UndoWitness(EditorWindow& window, std::function<QString()> text)
    : window_(window), text_(std::move(text)), current_(text_()),
      stepsTaken_(window.editHistory().stepsTaken())
{
    EditHistory& history = window.editHistory();
    restored_ =
        QObject::connect(&history, &EditHistory::documentRestored, [this] { restoring_ = true; });
    changed_ = QObject::connect(&history, &EditHistory::documentChanged, [this] { changed(); });
}

UndoWitness::~UndoWitness()
{
    QObject::disconnect(restored_);
    QObject::disconnect(changed_);
}

void UndoWitness::changed()
{
    const EditHistory& history = window_.editHistory();
    if (history.isEditing()) {
        // A part of an edit that is still open: only its end counts.
        restoring_ = false;
        return;
    }

    const QString now = text_();
    if (std::exchange(restoring_, false)) {
        if (history.undoCount() < int(befores_.size())) {
            EXPECT_TRUE(now == befores_.front()) << "an undo did not give back the earlier text: "
                                                 << lineDiff(befores_.front(), now);
            befores_.pop_front();
            ++undosChecked_;
        } else {
            EXPECT_TRUE(now == current_)
                << "a rolled back edit changed the document: " << lineDiff(current_, now);
        }
    } else if (history.stepsTaken() != stepsTaken_) {
        stepsTaken_ = history.stepsTaken();
        befores_.push_front(current_);
        befores_.resize(std::min(befores_.size(), std::size_t(history.undoCount())));
    }
    current_ = now;
}

} // namespace quimbel::test
