/*
 * Shows rows as a flat list or a tree, and turns mouse and key events into signals for the tool
 * window that owns it. New rows are compared with the present items by symbol, level by level, so
 * that unchanged lines keep their items. Keys are handled in two steps: the view first claims them
 * from the shortcuts, then acts on them or passes them on.
 */
#include "core/editor/tool_windows/row_view.h"

#include "core/widgets/application/icons.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace quimbel {

namespace {

// The symbol is fixed for the item's life, as update matches items by it; text and mark may change
// in place.
class RowItem : public QStandardItem {
public:
    explicit RowItem(const TSymbole* shown) : symbol(shown) {}

    void show(const Row& row)
    {
        if (text() != row.text)
            setText(row.text);
        // Stores the new mark and compares the old one in one step, so the icon is set just when
        // the mark changes.
        if (std::exchange(mark_, row.mark) == row.mark)
            return;
        setIcon(row.mark == Row::Mark::None    ? QIcon()
                : row.mark == Row::Mark::Error ? quimbel::icon("data-error")
                                               : quimbel::icon("data-warning"));
    }

    const TSymbole* const symbol;

private:
    Row::Mark mark_ = Row::Mark::None;
};

// The cast holds because the items are made as RowItem in update; the invisible root is not one,
// but serves only as a parent.
RowItem& childRow(const QStandardItem& parent, int row)
{
    return static_cast<RowItem&>(*parent.child(row));
}

bool isArrowKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
}

} // namespace

RowView::RowView(const QString& name, const QString& hint, bool isTree)
    : model_(new QStandardItemModel(0, 1, this))
{
    setObjectName(name);
    setToolTip(hint);
    setModel(model_);
    setHeaderHidden(true);
    setRootIsDecorated(isTree);
    setIndentation(14);
    if (isTree) {
        // Its messages are longer than the window is wide.
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        header()->setStretchLastSection(false);
    }
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (plainLeftPress_)
            emit leftClicked(index);
    });
}

bool RowView::setRows(const std::vector<Row>& rows)
{
    return update(*model_->invisibleRootItem(), rows);
}

bool RowView::update(QStandardItem& parent, const std::vector<Row>& rows)
{
    // An edit mostly changes one run of lines: keep those before it and those after it.
    const int before = parent.rowCount();
    const int after = int(rows.size());
    const int common = std::min(before, after);
    int head = 0;
    while (head < common && childRow(parent, head).symbol == rows[head].symbol)
        ++head;
    int tail = 0;
    // Counting head and tail together against the shorter side keeps the two runs from
    // overlapping. From A B C D to A X C D, head is 1 and tail is 2, so B is removed at row 1 and
    // X inserted there.
    while (head + tail < common &&
           childRow(parent, before - 1 - tail).symbol == rows[after - 1 - tail].symbol)
        ++tail;

    if (head + tail < before)
        parent.removeRows(head, before - head - tail);
    QList<QStandardItem*> added;
    for (int row = head; row < after - tail; ++row) {
        auto* item = new RowItem(rows[row].symbol);
        item->show(rows[row]);
        added.push_back(item);
    }
    if (!added.isEmpty())
        parent.insertRows(head, added);

    bool grew = !added.isEmpty();
    // Kept lines may have a new text, mark or children, and inserted ones still lack their
    // children, so each row is visited. A line added at a deeper level also makes the result true.
    for (int row = 0; row < after; ++row) {
        childRow(parent, row).show(rows[row]);
        grew |= update(childRow(parent, row), rows[row].children);
    }
    return grew;
}

int RowView::rowCount() const
{
    return model_->rowCount();
}

const TSymbole* RowView::symbolAt(const QModelIndex& index)
{
    const auto* model = static_cast<const QStandardItemModel*>(index.model());
    // An invalid index has no model, hence the null. Other indexes must come from a RowView, since
    // the casts are unchecked.
    return model ? static_cast<const RowItem*>(model->itemFromIndex(index))->symbol : nullptr;
}

bool RowView::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QTreeView::event(event);
    const auto& key = static_cast<QKeyEvent&>(*event);
    // Accepting the override makes Qt deliver the key to this view as a key press instead of
    // firing a shortcut. With a modifier held, the shortcut keeps its chance.
    event->setAccepted(!key.modifiers() && (isArrowKey(key) || ownKeys.contains(key.key())));
    return true;
}

bool RowView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    const QModelIndex index = indexAt(static_cast<QHelpEvent*>(event)->pos());
    event->setAccepted(index.isValid() && pictureHint && pictureHint(index, visualRect(index)));
    return true;
}

void RowView::mousePressEvent(QMouseEvent* event)
{
    // True when no other button is held and no modifier is down. The result is kept for the later
    // click, which carries no such state.
    const bool alone = event->buttons() == event->button() && !event->modifiers();
    plainLeftPress_ = alone && event->button() == Qt::LeftButton;
    // The tree goes first so that the pressed line is already current when buttonPressed is
    // received.
    QTreeView::mousePressEvent(event);
    if (alone)
        emit buttonPressed(indexAt(event->pos()), event->button());
}

void RowView::keyPressEvent(QKeyEvent* event)
{
    const bool unfolds = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (ownKeys.contains(event->key()))
        emit ownKeyPressed(event->key());
    else if (isArrowKey(*event) || (unfolds && rootIsDecorated()))
        QTreeView::keyPressEvent(event);
    else
        event->ignore();
}

void RowView::keyReleaseEvent(QKeyEvent* event)
{
    // A held arrow sends repeated releases; skipping them gives one signal when the key is let go,
    // however many lines were passed.
    if (isArrowKey(*event) && !event->isAutoRepeat())
        emit arrowReleased();
}

} // namespace quimbel
