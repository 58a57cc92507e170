/*
 * Keeps a dialog alive while a web service is waited for, without letting the user start something
 * else in it. The object lives as long as the wait: an application-wide event filter drops the
 * dialog's input except what can cancel, while the waiting code polls keepWaiting() to run events
 * and learn whether cancel() was called.
 */
#include "core/editor/online/service_wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quimbel {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

ServiceWait::ServiceWait(QDialog& dialog, QAbstractButton& cancel, ServiceWait*& active)
    : dialog_(dialog), cancel_(cancel), active_(active)
{
    active_ = this;
    qApp->installEventFilter(this);
}

ServiceWait::~ServiceWait()
{
    qApp->removeEventFilter(this);
    // The owner tests this pointer to know whether a wait is on, so it must not outlive the
    // object.
    active_ = nullptr;
}

bool ServiceWait::keepWaiting()
{
    QApplication::processEvents();
    // Read after the events have run, since a click handled just above may have called cancel().
    return !cancelled_;
}

bool ServiceWait::reachesCancel(QObject* watched, QEvent* event) const
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Windows pass events on to their widgets, and a message shown meanwhile takes its answer.
    if (widget == nullptr || widget->window() != &dialog_)
        return true;
    if (widget == &cancel_)
        return true;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

bool ServiceWait::eventFilter(QObject* watched, QEvent* event)
{
    // True drops the event: a click on another button of the dialog ends here, while paint, timer
    // and close events pass.
    return isUserInput(event->type()) && !reachesCancel(watched, event);
}

} // namespace quimbel
