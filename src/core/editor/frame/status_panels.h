#pragma once

#include "core/foundation/geometry/point.h"

#include <QStatusBar>
#include <QTimer>

class QLabel;
class QToolButton;

namespace quimbel {

class EditorWindow;
class FolioWindow;

/// The frame's status bar: the pointer's position, the visible folio and a line of help.
class StatusPanels : public QStatusBar {
public:
    explicit StatusPanels(QWidget* parent);

    /// Follows that window from now on; null when there is none.
    void follow(EditorWindow* window);

    void AfficherTexteBarreEtat(const QString& text);
    void AfficherMessageStatut(const QString& text);

protected:
    bool eventFilter(QObject* panel, QEvent* event) override;

private:
    QLabel* addPanel(const QString& name, int characters, int stretch = 0);
    void addFolioButton(const QString& name, const QString& iconName, const QString& hint,
                        std::function<void(FolioWindow&)> go);
    void AfficherPositionSouris(TPoint point);
    void showFolio();
    void panelPressed(const QObject* panel, Qt::MouseButton button);

    EditorWindow* window_ = nullptr;
    FolioWindow* folioWindow_ = nullptr;   ///< The same, when its document has folios.
    std::unique_ptr<QObject> connections_; ///< Their context: destroying it ends them.
    QLabel* x_;
    QLabel* y_;
    QLabel* folio_ = nullptr;
    QLabel* info_ = nullptr;
    QList<QToolButton*> folioButtons_;
    QTimer messageTimer_;
};

} // namespace quimbel
