/*
 * Turns the exception in flight into a message box. `guarded` defers to `attempt`, which passes a
 * throw to `reportCurrentException`; that rethrows it to read its text and kind, signals the
 * notifier, then shows the box. The helpers must run while an exception is being handled, because
 * a bare `throw` without one terminates the program.
 */
#include "core/widgets/application/failure.h"

#include "core/foundation/interaction/messages.h"

#include <QScopedValueRollback>

#include <stdexcept>

namespace quimbel {
namespace {

bool currentExceptionIsAFault()
{
    try {
        throw;
    } catch (const std::logic_error&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString currentExceptionText()
{
    try {
        // `std::bad_alloc` derives from `std::exception`, so its handler has to come first.
        throw;
    } catch (const std::bad_alloc&) {
        return FailureNotifier::tr("Mémoire insuffisante.");
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return FailureNotifier::tr("Erreur inconnue.");
    }
}

} // namespace

FailureNotifier& failureNotifier()
{
    static FailureNotifier notifier;
    return notifier;
}

void reportCurrentException()
{
    // A timer that keeps failing behind the box must not pile up more of them.
    static bool reporting = false;
    const QString message = currentExceptionText();
    if (reporting) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    // Clears the flag even if a slot or the box throws; otherwise later failures would only be
    // logged.
    const QScopedValueRollback guard(reporting, true);
    emit failureNotifier().failed(message);
    if (currentExceptionIsAFault())
        emit failureNotifier().faulted(message);
    AfficherMessage(message, MessageKind::Error);
}

bool attempt(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

std::function<void()> guarded(std::function<void()> action)
{
    return [action = std::move(action)] { attempt(action); };
}

} // namespace quimbel
