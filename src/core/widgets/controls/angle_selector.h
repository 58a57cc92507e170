#pragma once

#include <QWidget>

#include <optional>

namespace quimbel {

/// A circle with a hand, in which a click picks one of the eight directions of the compass rose.
/// Any whole angle from 0 to 360 can be set by program and is shown as it is. Angles are in
/// degrees, counter-clockwise from the right.
class TRond : public QWidget {
    Q_OBJECT

public:
    explicit TRond(QWidget* parent = nullptr);

    int Angle() const { return angle_; }
    /// A value out of 0..360, or the present one, is ignored.
    void setAngle(int angle);

    /// The angle of a click at that point of a control of that width: a multiple of 45, or 360
    /// just below the right-hand direction. None at the very centre.
    static std::optional<int> pickedAngle(QPoint point, int width);

    QSize sizeHint() const override;

signals:
    /// After every accepted change, by a click or by `setAngle`.
    void changed(int angle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int angle_;
};

} // namespace quimbel
