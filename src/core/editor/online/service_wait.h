#pragma once

#include <QObject>

class QAbstractButton;
class QDialog;
class QEvent;

namespace quimbel {

/// While a dialog waits for a web service: the windows repaint and the dialog's Cancel button,
/// Escape or closing the window give the wait up; every other click or key in the dialog is
/// dropped, so that nothing else starts meanwhile.
class ServiceWait : public QObject {
public:
    /// `active` points at this wait for as long as it lasts.
    ServiceWait(QDialog& dialog, QAbstractButton& cancel, ServiceWait*& active);
    ~ServiceWait() override;
    ServiceWait(const ServiceWait&) = delete;
    ServiceWait& operator=(const ServiceWait&) = delete;

    /// Handles the pending events; false once the wait was given up.
    bool keepWaiting();
    void cancel() { cancelled_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reachesCancel(QObject* watched, QEvent* event) const;

    QDialog& dialog_;
    QAbstractButton& cancel_;
    ServiceWait*& active_;
    bool cancelled_ = false;
};

} // namespace quimbel
