#pragma once

#include "core/formats/cad/flat/flattener.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace quimbel::bravik {

/// The drawing itself, as its layers show it, fitted to the panel.
class DrawingView : public QWidget {
public:
    explicit DrawingView(QWidget* parent = nullptr);

    /// Null for none.
    void show(const cad::Drawing* drawing, int layout, const QStringList& layers);

    /// A mouse button went down on the drawing.
    std::function<void()> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::optional<cad::FlatDrawing> flat_;
    QStringList layers_;
};

} // namespace quimbel::bravik
