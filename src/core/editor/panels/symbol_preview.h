#pragma once

#include "core/foundation/style/grid_mode.h"
#include "core/model/symbol/symbol.h"
#include "core/render/paint_context.h"
#include "core/widgets/controls/paint_box.h"

namespace quimbel {

/// Centres a box of the model in `area`, of which it takes the share `fill`. Something tiny is
/// not blown up without limit.
ViewTransform fitInPreview(const TTaille& extent, const QRectF& area, double fill);

/// One symbol, fitted and centred, which the wheel zooms.
class SymbolPreview : public TScrollBoxPaint {
    Q_OBJECT

public:
    struct Look {
        bool fields = true;
        bool crossReferences = true;
        bool fitCrossReferences = false; ///< Leaves room for a master's table.
        bool origin = false;             ///< Marks the insertion point.
        std::optional<TModeGrille> grid; ///< It passes through the symbol's origin.
        int gridStep = 400;
        TColor gridColor = clGray;
    };

    /// The share of the preview that the symbol takes.
    struct ZoomRange {
        double value = 0.6;
        double min = 0.2;
        double max = 5;
        double step = 0.1;
    };

    explicit SymbolPreview(PaintOptions options = {}, QWidget* parent = nullptr);

    /// Shows a copy.
    void setSymbol(const TSymbole& symbol);
    /// Shows a text in place of a symbol.
    void setMessage(const QString& text);
    /// Null while a message shows.
    const TSymbole* symbol() const { return symbol_ ? &*symbol_ : nullptr; }

    void setPaintOptions(const PaintOptions& options);
    const PaintOptions& paintOptions() const { return options_; }
    const Look& look() const { return look_; }
    void setLook(const Look& look);
    /// Painted over the symbol, in its coordinates: a marked pin, margins.
    void setOverlay(std::function<void(const PaintContext&)> overlay);

    double zoom() const { return zoom_.value; }
    void setZoom(const ZoomRange& zoom);
    void zoomBy(int steps);

    /// From the symbol's coordinates to the surface's.
    ViewTransform transform() const;

signals:
    void clicked(Qt::MouseButton button, QPointF pixel);
    void resized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The box to fit: the symbol with its table of cross references if asked, and its fields.
    TTaille shownExtent() const;
    void paintPreview(QPainter& painter) const;
    void paintGridBehind(QPainter& painter) const;

    PaintOptions options_;
    std::optional<TSymbole> symbol_;
    QString message_;
    Look look_;
    ZoomRange zoom_;
    std::function<void(const PaintContext&)> overlay_;
};

} // namespace quimbel
