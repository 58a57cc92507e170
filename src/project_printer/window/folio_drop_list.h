#pragma once

#include <QListWidget>

#include <functional>

namespace quimbel::tessup {

/// A list whose lines are dragged to other lists or within it. Whether a drop is taken, and what
/// it does, the window says; the list marks the line above which a drop would go.
class FolioDropList : public QListWidget {
public:
    /// The source list and its dragged line; -1 for the target when the point is past the end.
    using Accepts = std::function<bool(const QListWidget* source, int line)>;
    using Drop = std::function<void(const QListWidget* source, int line, int target)>;

    explicit FolioDropList(const QString& name);

    void setDrop(Accepts accepts, Drop drop);
    /// The lines chosen, in list order.
    std::vector<int> selectedLines() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool takes(const QDropEvent& event) const;
    int targetAt(QPoint at) const;

    Accepts accepts_;
    Drop drop_;
    int mark_ = -2; ///< The line that a drop would go above; -2 for none.
};

} // namespace quimbel::tessup
