#pragma once

#include "core/foundation/style/grid_mode.h"
#include "core/model/terminal_strip/generation/strip_preview_run.h"
#include "core/widgets/controls/paint_box.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace quimbel {
class TScrollBoxPaint;
struct ViewTransform;
} // namespace quimbel

namespace quimbel::zarvel {

/// The strip that OK would generate, fitted beside the dialog's pages, with what keeps it from
/// showing or what to watch for. It is rebuilt once typing pauses.
class StripPreviewPanel : public QWidget {
public:
    /// `gather` reads the dialog's settings as they stand.
    StripPreviewPanel(const TSchema& document, std::function<StripGenerationSettings()> gather);

    /// Rebuilds after a short pause; `refreshNow` at once.
    void refreshSoon();
    void refreshNow();

    const StripPreviewRun& run() const { return run_; }
    QStringList unavailableLines() const { return run_.unavailable; }
    QStringList warningLines() const { return run_.warning; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintSketch(QPainter& painter) const;
    void paintGrid(QPainter& painter, const ViewTransform& view) const;
    TTaille sketchExtent() const;
    void cycleGrid();

    const TSchema& document_;
    std::function<StripGenerationSettings()> gather_;
    StripPreviewRun run_;
    TModeGrille grid_ = TModeGrille::mPoint;

    QLabel* title_;
    QLabel* unavailable_;
    QLabel* warning_;
    TScrollBoxPaint* box_;
    QTimer* pause_;
};

} // namespace quimbel::zarvel
