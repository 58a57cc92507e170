#pragma once

#include <QTreeView>

class QStandardItem;
class QStandardItemModel;

namespace quimbel {

class TSymbole;

/// A line of a tool window.
struct Row {
    enum class Mark { None, Doubtful, Error };

    QString text;
    const TSymbole* symbol = nullptr;
    Mark mark = Mark::None;
    std::vector<Row> children = {};
};

/// The list or the tree of a tool window.
class RowView : public QTreeView {
    Q_OBJECT

public:
    RowView(const QString& name, const QString& hint, bool isTree = false);

    /// Touches only the lines that differ, so that the selection and the scrolling stay. True when
    /// lines were added.
    bool setRows(const std::vector<Row>& rows);
    int rowCount() const;

    /// Null for no line, and for a line that stands for no symbol.
    static const TSymbole* symbolAt(const QModelIndex& index);

    /// Shows the picture for a line's area, or declines: the plain hint then shows.
    std::function<bool(const QModelIndex&, const QRect&)> pictureHint;
    /// Keys that the frame's shortcuts must leave to this view.
    QList<int> ownKeys;

signals:
    /// The index is invalid over no line. A left press on a line is `leftClicked` once released.
    void buttonPressed(const QModelIndex& index, Qt::MouseButton button);
    void leftClicked(const QModelIndex& index);
    void dragStarted();
    void ownKeyPressed(int key);
    void arrowReleased();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions) override { emit dragStarted(); }

private:
    static bool update(QStandardItem& parent, const std::vector<Row>& rows);

    QStandardItemModel* model_;
    bool plainLeftPress_ = false;
};

} // namespace quimbel
