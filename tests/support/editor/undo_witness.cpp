/*
 * Checks at each settled change of a document that an undo or a rollback gives the earlier text
 * back. It counts on the restore signal, which sets a flag, coming before the change signal, where
 * changed() compares texts or records a new step. current_ holds the state after the last settled
 * change, so it becomes the earlier state of the next step.
 */
#include "support/editor/undo_witness.h"

#include "support/foundation/text_diff.h"

#include <gtest/gtest.h>

#include <utility>

namespace quimbel::test {

UndoWitness::UndoWitness(EditorWindow& window, std::function<KeptState()> keep)
    : window_(window), keep_(std::move(keep)), current_(keep_()),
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

    KeptState now = keep_();
    if (std::exchange(restoring_, false)) {
        const QString text = now();
        // Two states kept and one step left in the history means an undo, checked against the
        // newest kept state; equal counts mean a rollback, checked against current_.
        if (history.undoCount() < int(befores_.size())) {
            const QString before = befores_.front()();
            EXPECT_TRUE(text == before)
                << "an undo did not give back the earlier text: " << lineDiff(before, text);
            befores_.pop_front();
            ++undosChecked_;
        } else {
            const QString before = current_();
            EXPECT_TRUE(text == before)
                << "a rolled back edit changed the document: " << lineDiff(before, text);
        }
    } else if (history.stepsTaken() != stepsTaken_) {
        stepsTaken_ = history.stepsTaken();
        befores_.push_front(current_);
        // Cuts states from the old end when the history holds fewer steps.
        befores_.resize(std::min(befores_.size(), std::size_t(history.undoCount())));
    }
    current_ = std::move(now);
}

} // namespace quimbel::test
