#pragma once

#include <QListWidget>

namespace quimbel {

/// A list of files or folders, each shown by a text and standing for a path.
class EntryList : public QListWidget {
    Q_OBJECT

public:
    explicit EntryList(const QString& name, QWidget* parent = nullptr);

    void addEntry(const QString& text, const QString& path, const QIcon& icon = {});
    QStringList paths() const;
    /// Empty when nothing is selected.
    QString selectedPath() const;
    /// In the order of the list.
    QStringList selectedPaths() const;
    /// Selects without a signal. False when no entry reads so, whatever the letter case.
    bool selectEntry(const QString& text);

    QSize sizeHint() const override { return {200, 160}; }

signals:
    /// By the mouse, even the selected entry again, or by the arrow keys.
    void chosen(const QString& path);
    void doubleClickedOn(const QString& path);
    /// Empty over no entry.
    void hovered(const QString& path);
    void rightClicked();
    void dragStarted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions) override { emit dragStarted(); }
};

} // namespace quimbel
