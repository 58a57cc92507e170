/*
 * Gives each row of a list a path and reports mouse and keys as signals that carry it. The path
 * lies in the entry's user role, apart from the text shown. The press and key handlers let
 * QListWidget change the selection before they emit `chosen`, so its receivers already find the
 * new one.
 */
#include "core/editor/library/entry_list.h"

#include "core/widgets/form/control_traits.h"

#include <QMouseEvent>

namespace quimbel {

namespace {

// No entry, or one without a path such as a message line, gives an empty string: nothing to
// choose.
QString pathOfEntry(const QListWidgetItem* entry)
{
    return entry ? entry->data(Qt::UserRole).toString() : QString();
}

} // namespace

EntryList::EntryList(const QString& name, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    setTransient(this);
    setMouseTracking(true);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void EntryList::addEntry(const QString& text, const QString& path, const QIcon& icon)
{
    auto* entry = icon.isNull() ? new QListWidgetItem(text) : new QListWidgetItem(icon, text);
    entry->setData(Qt::UserRole, path);
    addItem(entry);
}

QStringList EntryList::paths() const
{
    QStringList all;
    for (int row = 0; row < count(); ++row)
        all.push_back(pathOfEntry(item(row)));
    return all;
}

QString EntryList::selectedPath() const
{
    return pathOfEntry(selectedItems().value(0));
}

QStringList EntryList::selectedPaths() const
{
    QStringList chosen;
    // selectedItems() promises no order, so the rows are walked.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            chosen << pathOfEntry(item(row));
    }
    return chosen;
}

bool EntryList::selectEntry(const QString& text)
{
    QListWidgetItem* found = findItems(text, Qt::MatchFixedString).value(0);
    if (found)
        setCurrentItem(found);
    return found;
}

void EntryList::mousePressEvent(QMouseEvent* event)
{
    // Returns before the base class, so a right click leaves the selection as it is.
    if (event->button() == Qt::RightButton) {
        emit rightClicked();
        return;
    }
    QListWidget::mousePressEvent(event);
    if (const QString path = pathOfEntry(itemAt(event->pos())); !path.isEmpty())
        emit chosen(path);
}

void EntryList::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(pathOfEntry(itemAt(event->pos())));
    // Else a held button would move the selection away from what was chosen.
    if (dragEnabled() || !event->buttons())
        QListWidget::mouseMoveEvent(event);
}

void EntryList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click here only, so `chosen` is emitted again before
    // `doubleClickedOn`.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->pos()) && !selectedPath().isEmpty())
        emit doubleClickedOn(selectedPath());
}

void EntryList::keyPressEvent(QKeyEvent* event)
{
    // A key that leaves the selection where it was, such as Down on the last row, reports nothing.
    const QString before = selectedPath();
    QListWidget::keyPressEvent(event);
    if (selectedPath() != before && !selectedPath().isEmpty())
        emit chosen(selectedPath());
}

} // namespace quimbel
