#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quimbel {
class TSymbole;
}

namespace quimbel::plenor {

class TMDI;
class TChild;

/// "Information": a small window over the frame that shows the active symbol's size, grid and
/// snap, pins, origin, designator and special kind, with buttons for the matching commands.
class TToolInfo : public QWidget {
    Q_OBJECT

public:
    explicit TToolInfo(TMDI& frame);
    ~TToolInfo() override;

    /// Follows that window; none empties every row.
    void showWindow(TChild* window);
    /// After a scroll, a zoom or another grid: the rows that the view gives. The symbol's rows stay
    /// as they are, so that a large symbol is not measured again at each move of the view.
    void showView(TChild* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* addRow(const QString& name, const QString& tip);
    /// A row whose small button types a key in the window.
    QLabel* addRowWithKey(const QString& name, const QString& tip, const QString& buttonTip,
                          const QString& key);
    void addHeader(const QString& text);
    QPushButton* addAction(const QString& text, const QString& key);
    void typeInWindow(const QString& key);
    void SetPanTaille(const TSymbole& symbol);
    void SetPanSpecial(const TSymbole& symbol);
    void SetPanOrigine(const TSymbole& symbol);
    void SetPanAbr(const TSymbole& symbol);
    void Effacer();

    TMDI& frame_;
    TChild* Child = nullptr;
    QLabel* PanGrille;
    QLabel* PanAccro;
    QLabel* PanX;
    QLabel* PanY;
    QLabel* PanT;
    QLabel* PanBroche;
    QLabel* PanOrigine;
    QLabel* PanAbr;
    QPushButton* PanSpecial;
};

} // namespace quimbel::plenor
