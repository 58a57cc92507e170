#pragma once

#include "core/formats/cad/flat/flattener.h"

#include <QWidget>

#include <optional>

namespace quimbel::bravik {

/// The drawing itself, as its layers show it, fitted to the panel.
class DrawingView : public QWidget {
public:
    explicit DrawingView(QWidget* parent = nullptr);

    /// Null for none.
    void show(const cad::Drawing* drawing, int layout, const QStringList& layers);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<cad::FlatDrawing> flat_;
    QStringList layers_;
};

} // namespace quimbel::bravik
