#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace quimbel {

/// The counts of the journal's last operation. A click on it shows the journal.
class JournalSummary : public QWidget {
public:
    JournalSummary();

    void AfficherBilan();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* mark_;
    QLabel* warnings_;
    QLabel* errors_;
    QLabel* fatalErrors_;
    QLabel* pointer_;
    QTimer blink_;
};

} // namespace quimbel
