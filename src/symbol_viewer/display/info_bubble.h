#pragma once

#include <QFrame>

class QLabel;

namespace quimbel {
class TSymbole;
}

namespace quimbel::ombrix {

/// The yellow bubble over the drawing: the symbol's name, its fields and its links. A click on a
/// link line opens it, within the limits of `lineTarget`.
class InfoBubble : public QFrame {
public:
    explicit InfoBubble(QWidget* parent);

    void fill(const QString& name, const TSymbole& symbol);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QString& line);

    QLabel* name_;
    QLabel* fields_;
    std::vector<QLabel*> lines_;
};

} // namespace quimbel::ombrix
