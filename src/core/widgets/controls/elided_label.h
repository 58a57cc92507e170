#pragma once

#include <QLabel>

namespace quimbel {

/// A one-line label that takes the rest of its row and cuts a long text with dots rather than
/// widening its window: a path or a list of folios must never make a dialog scroll sideways.
/// Hovering a cut text shows it whole.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const QString& text = {}, Qt::TextElideMode mode = Qt::ElideRight);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isCut() const;

    Qt::TextElideMode mode_;
};

} // namespace quimbel
