#pragma once

#include "core/widgets/form/control_value.h"

#include <QTimer>
#include <QWidget>

namespace quimbel {

/// The messages that float at the top of a preview.
class PreviewNotices : public QWidget {
public:
    PreviewNotices(QWidget* preview, Callback closeWindow);

    /// Fatal errors stay until they are dismissed; the notice of the others goes by itself.
    /// `consequence` follows the count of fatal errors.
    void showJournalCounts(const QString& consequence);
    /// For a moment.
    void flash(const QString& text);
    /// The name of the folio shown, until the pointer passes over it.
    void showCaption(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShown(QWidget* notice, bool shown);

    QWidget* fatal_;
    QLabel* fatalText_;
    QLabel* warning_;
    QLabel* flash_;
    QLabel* caption_;
    QTimer warningClock_;
    QTimer flashClock_;
};

} // namespace quimbel
