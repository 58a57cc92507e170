#pragma once

#include <QBoxLayout>
#include <QGridLayout>

namespace quimbel {

/// Stacks captions and controls in aligned columns. They stay at the top, unless one of them (a
/// list, a preview) has a use for the spare height.
class StackLayout : public QGridLayout {
public:
    StackLayout(QWidget* parent, int columns);

    void append(QWidget* caption, QWidget* control);

    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int captionWidth() const;
    void alignWithSiblings();

    int columns_;
    int count_ = 0;
};

/// Sets controls side by side. They stay at the left, unless one has a use for the spare width.
class RowLayout : public QHBoxLayout {
public:
    explicit RowLayout(QWidget* parent);

    void append(QWidget* caption, QWidget* control);

    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;
};

} // namespace quimbel
