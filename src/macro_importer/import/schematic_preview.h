#pragma once

#include "core/editor/tools/tool.h"
#include "core/editor/view/canvas_view.h"
#include "core/foundation/page.h"
#include "core/model/drawing_import/extracted_table.h"
#include "core/model/schematic/schematic.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

namespace quimbel {
class PaintContext;
}

namespace quimbel::bravik {

/// The frame, then the rows, then the columns.
void paintTableToExtract(const PaintContext& context, const TTableauExtrait& table);

/// The schematic that an import would give for the drawing in view, shown on one folio: zoom,
/// pan, grid, the page's dimensions and the table to extract.
class SchematicPreview : public QWidget, public CanvasClient {
    Q_OBJECT

public:
    static constexpr double wheelStep = 1.025;
    static constexpr double clickZoom = 1.025 * 1.5;

    explicit SchematicPreview(QWidget* parent = nullptr);
    ~SchematicPreview() override;

    TSchema& schematic() { return schematic_; }
    const TSchema& schematic() const { return schematic_; }
    CanvasView& view() const { return *view_; }
    QLabel& title() const { return *title_; }
    TTableauExtrait& table() { return table_; }

    /// False, and the title says so, beyond the limits.
    bool changeZoom(double zoom);
    void wholeFolio();
    void setGridLines(bool lines);
    bool gridLines() const { return gridLines_; }
    void setTableHidden(bool hidden);
    bool tableHidden() const { return tableHidden_; }
    /// While a tool drags the table, the overlay shows it instead of the picture.
    void liftTable(bool lifted);
    /// The printer's margins, drawn as the printable area when `shows`.
    void setPrintableArea(bool shows, const TPage& margins);

    void setTool(std::unique_ptr<Tool> tool);
    Tool* tool() const { return tool_.get(); }

    /// After the schematic or the table changed.
    void refresh();
    /// Repaints the overlay only.
    void refreshOverlay();
    void setCursorOf(Cursor cursor);

    void showInfo(const QStringList& lines);
    void hideInfo();
    void showWarning(const QString& text);
    void hideWarning();
    QLabel& info() const { return *info_; }
    QLabel& warning() const { return *warning_; }
    /// "Dimensions du folio schéma KVS: 297 mm x 210 mm   ", or why there are none.
    QString dimensionText() const;

    /// The title was clicked: the left button, or another.
    std::function<void(bool left)> titleClicked;

    TPoint extent() const override;
    void paintContents(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerDoubleClicked(const PointerEvent&) override {}
    void wheelTurned(const PointerEvent& event, double notches) override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;

signals:
    void dimensionsChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintGridOf(QPainter& painter, const TFolio& folio) const;
    void paintDimensions(const class PaintContext& context, const TFolio& folio) const;
    void paintTable(const class PaintContext& context) const;
    void placePanels();

    TSchema schematic_;
    TTableauExtrait table_;
    QLabel* title_ = nullptr;
    CanvasView* view_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* warning_ = nullptr;
    std::unique_ptr<Tool> tool_;
    bool gridLines_ = false;
    bool tableHidden_ = false;
    bool tableLifted_ = false;
    bool showsMargins_ = true;
    TPage margins_;
};

} // namespace quimbel::bravik
