#pragma once

#include "core/render/paint_options.h"
#include "core/widgets/controls/paint_box.h"

namespace quimbel {

class TSymbole;

/// Symbol files side by side, in square cells. Only the cells in view are read and painted.
class SymbolGallery : public TScrollBoxPaint {
    Q_OBJECT

public:
    struct Captions {
        std::function<QString(int cell, const TSymbole&)> text; ///< None: no captions.
        double share = 0.05;                                    ///< Of the cell's side, in points.
        /// Written in blue at the foot of the cell; none: nothing there.
        std::function<QString(const TSymbole&)> footer = {};
    };

    explicit SymbolGallery(PaintOptions options, QWidget* parent = nullptr);

    const QStringList& paths() const { return paths_; }
    void setPaths(const QStringList& paths);
    void setPaintOptions(const PaintOptions& options);
    void setCaptions(Captions captions);
    /// Terminals are tiny, and would otherwise look larger than all the rest.
    void setTerminalsSmaller(bool smaller) { terminalsSmaller_ = smaller; }

    int NbSymboleParLigne() const { return perRow_; }
    void setNbSymboleParLigne(int count);
    /// Forward makes the cells larger.
    void zoomBy(int steps);
    /// Without, the wheel scrolls the cells.
    void setWheelZooms(bool zooms);

    /// -1 over no symbol.
    int IndexGalerie(QPoint pixel) const;
    QRect cellRect(int cell) const;

signals:
    void perRowChanged(int count);
    void hovered(int cell);
    void pressed(int cell, Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent*) override { fitScrollBar(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int cellSide() const { return std::max(1, area().width() / perRow_); }
    void fitScrollBar();
    void paintCells(QPainter& painter) const;
    void paintSymbol(QPainter& painter, int cell) const;
    void paintCaption(QPainter& painter, int cell, const TSymbole& symbol) const;
    void paintFooter(QPainter& painter, int cell, const TSymbole& symbol) const;
    QFont captionFont(double share, bool bold) const;
    QFont footerFont() const;
    /// The height kept above the drawing for the name and, for a special symbol, its kind.
    int captionRoom(const TSymbole& symbol) const;
    /// The height kept under the drawing for the footer, so that it never covers the lowest pin.
    int footerRoom() const;
    /// The symbol alone, drawn once for each file, size and look, and then taken from the cache.
    QPixmap thumbnail(const TSymbole& symbol, int cell, QSize size) const;

    PaintOptions options_;
    QStringList paths_;
    Captions captions_;
    int perRow_ = 8;
    bool terminalsSmaller_ = false;
    int look_ = 0; ///< Changes with the paint options, so that old thumbnails are not reused.
};

} // namespace quimbel
