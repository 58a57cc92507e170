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
    /// `text` is what the document would save as, less what takes no undo step.
    UndoWitness(EditorWindow& window, std::function<QString()> text);
    UndoWitness(const UndoWitness&) = delete;
    UndoWitness& operator=(const UndoWitness&) = delete;
    ~UndoWitness();

    int undosChecked() const { return undosChecked_; }

private:
    void changed();

    EditorWindow& window_;
    std::function<QString()> text_;
    std::deque<QString> befores_; ///< Newest first, as the steps.
    QString current_;
    qint64 stepsTaken_;
    bool restoring_ = false;
    QMetaObject::Connection restored_;
    QMetaObject::Connection changed_;
    int undosChecked_ = 0;
};

} // namespace quimbel::test
