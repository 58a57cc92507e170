#pragma once

#include "core/model/object/undo.h"

#include <QObject>

#include <functional>

#include <memory>

namespace quimbel {

/// The undo steps and the modified flag of one open document. Only an Edit adds a step.
class EditHistory : public QObject {
    Q_OBJECT

public:
    EditHistory(Document& document, int levels);
    ~EditHistory() override;

    bool isModified() const { return modified_; }
    void setModified(bool modified);

    /// An Edit is open: the document may be half changed, and must not be saved.
    bool isEditing() const { return openEdits_ > 0; }

    bool canUndo() const { return steps_.Valide() && !isEditing(); }
    QString undoCaption() const { return steps_.caption(); }
    int undoCount() const { return steps_.count(); }
    /// Grows with every new step, so that an observer can tell one from a step that was extended.
    qint64 stepsTaken() const { return stepsTaken_; }
    void undo();

signals:
    /// After a commit, a rollback or an undo.
    void documentChanged();
    /// After an undo or a rollback, before `documentChanged`: objects may have been freed.
    void documentRestored();
    /// The modified flag or the undo caption.
    void stateChanged();

private:
    friend class EditScope;

    void restored();

    Document& document_;
    TAnnuler steps_;
    int openEdits_ = 0;
    qint64 stepsTaken_ = 0;
    bool modified_ = false;
};

/// The part of an Edit that does not depend on the kind of document.
class EditScope {
public:
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

    /// Rolls the document back unless the edit was committed.
    ~EditScope();

    /// Makes the change one undo step, marks the document modified and refreshes the views.
    /// An edit opened inside another one becomes a part of it.
    void commit();

    /// For a gesture that may have changed nothing, such as a click in the move tool.
    void commitIfChanged();

    /// Commits as a part of the latest undo step: the next segment of a wire.
    void amend();

    /// Amends when something changed, and otherwise leaves the document unmodified.
    void amendIfChanged();

    /// For a button of a dialog that works within this edit and acts at once: `change` becomes an
    /// undo step of its own, made as though before this edit, and is then made again over this
    /// edit's own changes, which stay open for OK or Cancel. `change` must be a rule that gives
    /// the same result on either state. Only for an edit that is not inside another one.
    void commitApart(const QString& operation, const std::function<void()>& change);
    void rename(const QString& operation) { operation_ = operation; }

    /// Hit tests and look-ups give constant objects; an open edit is the licence to change them.
    /// Debug builds refuse an object of another open document, whose undo would not see it.
    template <typename T>
    T& change(const T& object) const
    {
#ifndef NDEBUG
        checkNotForeign(std::addressof(object));
#endif
        markChanged(std::addressof(object));
        return const_cast<T&>(object);
    }

protected:
    EditScope(EditHistory& history, QString operation);

private:
    void close();
    void finish(bool newStep);
    /// Throws a `std::logic_error` when the object lies in another open document.
    void checkNotForeign(const void* object) const;
    /// Tells undo that the object will be written: an object of a list, a list, or else anything
    /// of the document.
    void markChanged(const void* object) const;

    EditHistory& history_;
    QString operation_;
    Snapshot before_;
    bool open_ = true;
};

} // namespace quimbel
