#pragma once

#include "core/foundation/page.h"
#include "core/model/object/folio_set.h"
#include "core/widgets/controls/field.h"

namespace quimbel {

class EditorHost;

enum class TModeBarreFolio {
    mbfTousVisible,
    mbfPartiel3p, ///< The first folios, three dots, the last three folios.
    mbfPartiel1p, ///< The first folios and one dot.
};

/// A row of page-shaped tabs on which folios are chosen. Dots stand for those that do not fit.
///
/// A click or a drag toggles tabs; a right click extends the last click over a range.
class TBarreFolio : public Field {
    Q_OBJECT

public:
    explicit TBarreFolio(int folioCount, QWidget* parent = nullptr);
    /// Over the folios of a window: the visible one is underlined, and tabs have a picture hint.
    explicit TBarreFolio(const EditorHost& host, QWidget* parent = nullptr);

    int NbFolio() const { return folioCount_; }
    void SetNbFolio(int count);
    void SetOrientation(TPrinterOrientation orientation);
    TModeBarreFolio ModeBarreFolio() const;

    const TSetFolio& SetFolio() const { return chosen_; }
    void ModifierSetFolio(const TSetFolio& folios);
    void SetFolio_Tous() { ModifierSetFolio(TSetFolio::all(folioCount_)); }
    bool SetFolioIsVide() const { return chosen_.empty(); }

    /// The folio whose tab is at that abscissa, or -1.
    int IndexFolio(int x) const { return IndexPosToIndexFolio(IndexPositionCurseur(x)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// After `changed`, when it was the user's doing.
    void edited();
    void tabPressed(int folio);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// The positions from 0 hold `leading` tabs, then `dots`, then `trailing` tabs.
    struct Row {
        int leading = 0;
        int dots = 0;
        int trailing = 0;

        bool isDot(int position) const { return position >= leading && position < leading + dots; }
        int size() const { return leading + dots + trailing; }
    };

    Row row() const;
    static int IndexPositionCurseur(int x);
    int IndexPosToIndexFolio(int position) const;
    QRect tabRect(int position) const;

    void pressLeft(QPoint point);
    void toggle(int folio);
    void choose(int first, int last, bool chosen);

    void paintButton(QPainter& painter, int top, bool all) const;
    void paintTab(QPainter& painter, int position) const;
    void paintDot(QPainter& painter, int position) const;
    void paintSheet(QPainter& painter, const QRect& sheet, bool chosen) const;

    const EditorHost* host_ = nullptr;
    int folioCount_;
    int visibleFolio_ = -1;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    TSetFolio chosen_;
    int clickedFolio_ = -1; ///< Where the range of a right click starts.
    int draggedFolio_ = -1;
};

} // namespace quimbel
