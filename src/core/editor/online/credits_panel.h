#pragma once

#include <QScrollArea>
#include <QTimer>

class QLabel;

namespace quimbel {

/// Lines that scroll up by themselves, round and round; a click slows them down or speeds them up.
class CreditsPanel : public QScrollArea {
public:
    explicit CreditsPanel(QWidget* parent = nullptr);

    void addLines(const QStringList& lines);
    QStringList lines() const { return lines_; }
    void start() { timer_.start(); }
    int stepInterval() const { return timer_.interval(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step();

    QLabel* text_;
    QStringList lines_;
    QTimer timer_;
    bool fast_ = true;
};

} // namespace quimbel
