#pragma once

#include <QWidget>

namespace quimbel::mokran {

/// The rectangle of a size, on a 4 mm grid, with its width and height dimensioned in red.
class SizePreview : public QWidget {
public:
    SizePreview();

    /// Width and height in millimetres; none when the size is not valid.
    void showSize(std::optional<QSizeF> size, const QString& tag, const QString& value);
    void zoomIn();
    void zoomOut();
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<QSizeF> size_;
    QString tag_;
    QString value_;
    double zoom_ = 0.8;
};

} // namespace quimbel::mokran
