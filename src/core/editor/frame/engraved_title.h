#pragma once

#include <QWidget>

namespace quimbel {

/// The program's name and version cut into a grey background, as a frame shows them while it
/// holds no document; the chosen character set below them when the suite writes Unicode.
class EngravedTitle : public QWidget {
    Q_OBJECT

public:
    EngravedTitle();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The background that an engraved title is cut into.
QColor engravedBackground();

} // namespace quimbel
