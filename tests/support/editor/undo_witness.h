#pragma once

#include "core/editor/window/editor_window.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>

namespace quimbel::test {

/// Follows the undo steps of one window, and fails the test when an undo does not give back the
/// text that the document had before the step, or when a rollback does not leave it as it was.
class UndoWitness {
public:
    /// A state of the document, kept as it stood: its text, what it would save as less what takes
    /// no undo step, is written only when it is compared. Writing the whole text at every step
    /// made a long run slow down as its documents grew.
    using KeptState = std::function<QString()>;

    /// `keep` takes the document's state as it stands.
    UndoWitness(EditorWindow& window, std::function<KeptState()> keep);
    UndoWitness(const UndoWitness&) = delete;
    UndoWitness& operator=(const UndoWitness&) = delete;
    ~UndoWitness();

    int undosChecked() const { return undosChecked_; }

private:
    void changed();

    EditorWindow& window_;
    std::function<KeptState()> keep_;
    std::deque<KeptState> befores_; ///< Newest first, as the steps.
    KeptState current_;
    qint64 stepsTaken_;
    bool restoring_ = false;
    QMetaObject::Connection restored_;
    QMetaObject::Connection changed_;
    int undosChecked_ = 0;
};

} // namespace quimbel::test
