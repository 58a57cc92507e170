#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quimbel {

struct ProgressState;

/// Shows a long operation. It is modal, so that no click or key reaches a document meanwhile.
class TWait : public QWidget {
public:
    explicit TWait(QWidget* parent = nullptr);

    void display(const ProgressState& state);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* title_;
    QProgressBar* bar_;
    QLabel* action_;
    QLabel* counter_;
    QLabel* time_;
    QPushButton* stop_;
    std::function<void()> stopWork_;
};

/// Makes every `Progress` that lasts long enough to be noticed show a wait window.
void installWaitWindow();

} // namespace quimbel
