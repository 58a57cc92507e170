/*
 * Turns changes to a document into undo steps, or takes them back. An `EditScope` keeps a snapshot
 * from its opening: a commit hands it to the history as a step, and destruction while still open
 * restores it. Scopes may nest, and a step is stored only when no edit remains open after the
 * commit. The history's signals then tell listeners what to refresh.
 */
#include "core/editor/host/edit_history.h"

#include "core/widgets/application/failure.h"

#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quimbel {
namespace {

/// A destructor may be running because of another exception, and must not throw: the failure is
/// told once the stack has unwound, and the rest of the rollback still runs.
template <typename Step>
void runWithoutThrowing(Step step) noexcept
{
    try {
        step();
    } catch (...) {
        try {
            // The exception pointer keeps the failure alive until the event loop rethrows it
            // inside `guarded`.
            QTimer::singleShot(
                0, guarded([fault = std::current_exception()] { std::rethrow_exception(fault); }));
        } catch (...) {
            // Setting up the timer can itself throw, and leaving a `noexcept` function that way
            // would end the program.
            qCritical("An edit could not be rolled back, nor the failure reported.");
        }
    }
}

/// Every history alive, so that an edit can tell the objects of other documents.
std::vector<const EditHistory*>& openHistories()
{
    static std::vector<const EditHistory*> open;
    return open;
}

bool documentHolds(Document& document, const void* object)
{
    return std::ranges::any_of(document.lists(),
                               [object](const AnyList* list) { return list->holds(object); });
}

} // namespace

EditHistory::EditHistory(Document& document, int levels) : document_(document), steps_(levels)
{
    openHistories().push_back(this);
}

EditHistory::~EditHistory()
{
    // A history left in the list would have `checkNotForeign` read a destroyed object.
    std::erase(openHistories(), this);
}

void EditHistory::setModified(bool modified)
{
    modified_ = modified;
    emit stateChanged();
}

void EditHistory::undo()
{
    if (!canUndo())
        return;
    steps_.Annuler(document_);
    restored();
    // An undo counts as a modification too, even if it leads back to the saved content.
    setModified(true);
}

void EditHistory::restored()
{
    emit documentRestored();
    emit documentChanged();
}

EditScope::EditScope(EditHistory& history, QString operation)
    : history_(history), operation_(std::move(operation)), before_(history.document_)
{
    ++history_.openEdits_;
}

EditScope::~EditScope()
{
    if (!open_)
        return;
    // The scope closes first, so listeners called below no longer count this edit as open. Each
    // step is guarded apart, so a failed restore does not keep the signals from going out.
    close();
    runWithoutThrowing([this] { before_.restore(history_.document_); });
    runWithoutThrowing([this] { emit history_.documentRestored(); });
    runWithoutThrowing([this] { emit history_.documentChanged(); });
    // A step taken apart within the edit can be undone now that it is closed.
    runWithoutThrowing([this] { emit history_.stateChanged(); });
}

void EditScope::close()
{
    open_ = false;
    --history_.openEdits_;
}

void EditScope::commit()
{
    finish(true);
}

void EditScope::amend()
{
    // With a valid step present, the change joins it: no snapshot is stored, and the earlier one
    // predates both changes.
    finish(!history_.steps_.Valide());
}

void EditScope::amendIfChanged()
{
    // Once closed, `amend` does nothing, so an unchanged document gets no step, no modified mark
    // and no signal.
    if (open_ && before_.matches(history_.document_))
        close();
    amend();
}

void EditScope::finish(bool newStep)
{
    if (!open_)
        return;
    close();
    // The indexes are refreshed before any listener can read the changed lists.
    for (AnyList* list : history_.document_.lists())
        list->refreshIndex();
    // A nested commit leaves its change in the document but stores nothing. The outer scope's
    // snapshot is older, so its step or its rollback covers the inner change as well.
    if (!history_.isEditing()) {
        if (newStep) {
            history_.steps_.SauverActuel(std::move(before_), operation_);
            ++history_.stepsTaken_;
        }
        history_.setModified(true);
    }
    emit history_.documentChanged();
}

void EditScope::commitIfChanged()
{
    if (open_ && before_.matches(history_.document_)) {
        // Closing makes the `commit` below return at once. Only the state is signalled, as the end
        // of an edit can make undo available again.
        close();
        emit history_.stateChanged();
    }
    commit();
}

void EditScope::commitApart(const QString& operation, const std::function<void()>& change)
{
    // With another edit open, that one's snapshot would lack the step made here, and its rollback
    // would erase the change.
    if (!open_ || history_.openEdits_ != 1)
        throw std::logic_error("A step apart needs the one open edit");
    Document& document = history_.document_;
    const Snapshot pending(document);
    // `change` runs twice, so it must suit both states. From A with a pending edit P, it first
    // runs on A alone to make the step, then on A with P. The step stores A, and the edit's new
    // rollback point is A with the change.
    before_.restore(document);
    try {
        change();
    } catch (...) {
        // `before_` is still untouched here, so the edit goes on as if nothing had been tried.
        pending.restore(document);
        throw;
    }
    for (AnyList* list : document.lists())
        list->refreshIndex();
    Snapshot changed(document);
    // The old snapshot becomes the step while the new one takes its place, so abandoning the edit
    // later keeps this step's change.
    history_.steps_.SauverActuel(std::exchange(before_, std::move(changed)), operation);
    ++history_.stepsTaken_;
    history_.setModified(true);
    pending.restore(document);
    change();
    for (AnyList* list : document.lists())
        list->refreshIndex();
    history_.restored();
}

void EditScope::markChanged(const void* object) const
{
    const std::vector<AnyList*> lists = history_.document_.lists();
    // The search goes from narrow to wide: an object that a list holds, then something within one,
    // and failing both, everything. The first list that recognizes the object ends it.
    for (AnyList* list : lists) {
        if (list->markChanged(object))
            return;
    }
    for (AnyList* list : lists) {
        if (list->markChangedWithin(object))
            return;
    }
    // Inside an object's own storage, or the document itself: nothing can be taken as unchanged.
    for (AnyList* list : lists)
        list->markAllChanged();
}

void EditScope::checkNotForeign(const void* object) const
{
    for (const EditHistory* other : openHistories()) {
        // An object that no open document holds, such as one just created, passes.
        if (other != &history_ && documentHolds(other->document_, object))
            throw std::logic_error("An edit changes an object of another document.");
    }
}

} // namespace quimbel
