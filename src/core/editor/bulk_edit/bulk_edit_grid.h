#pragma once

#include "core/editor/bulk_edit/bulk_columns.h"
#include "core/foundation/text/compare.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <optional>
#include <vector>

namespace quimbel {

/// The editable grid of a bulk edit: one row per object, one column per entry of its column set.
/// Edits, sorting and ticking whole columns change the grid alone; `writeInto` puts the rows into
/// the objects, which a dialog does inside its edit on OK.
template <typename Object>
class BulkEditGrid : public TCAOGrid {
public:
    explicit BulkEditGrid(BulkColumnSet<Object> columns, QWidget* parent = nullptr)
        : TCAOGrid(looksOf(columns), parent), columns_(std::move(columns))
    {
        horizontalHeader()->setSectionsClickable(true);
        horizontalHeader()->viewport()->setMouseTracking(true);
        horizontalHeader()->viewport()->installEventFilter(this);
    }

    const BulkColumnSet<Object>& columns() const { return columns_; }

    /// Shows these objects in this order. The texts already edited for an object that was shown
    /// before come back, so that choosing other folios loses no edit.
    void show(std::vector<const Object*> objects)
    {
        keepRows();
        objects_ = std::move(objects);
        setRowCount(0);
        for (const Object* object : objects_) {
            const auto kept = kept_.constFind(object);
            addRowTexts(kept != kept_.cend() ? *kept : textsOf(*object));
        }
        if (sortColumn_)
            sortBy(*sortColumn_);
    }

    const std::vector<const Object*>& objects() const { return objects_; }

    /// A check-box cell reads "1" or "0".
    QString cellText(int row, int column) const
    {
        return GetColonne(column).NatureCol == TNatureCol::ncBool
                   ? bulkCheck(isChecked(row, column))
                   : text(row, column);
    }

    void setCellText(int row, int column, const QString& value)
    {
        if (GetColonne(column).NatureCol == TNatureCol::ncBool)
            setChecked(row, column, value == bulkChecked);
        else
            setText(row, column, value);
    }

    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int column = 0; column < columnCount(); ++column)
            texts << cellText(row, column);
        return texts;
    }

    /// A stable sort of the rows by a column: by its texts in the natural order, or by its order
    /// over the edited objects. The objects themselves are not touched. Rows shown later keep
    /// that order.
    void sortBy(int column)
    {
        sortColumn_ = column;
        std::vector<std::pair<const Object*, QStringList>> rows;
        for (int row = 0; row < rowCount(); ++row)
            rows.emplace_back(objects_[row], rowTexts(row));
        if (const auto& order = columns_[column].order)
            sortByOrder(rows, order);
        else
            std::ranges::stable_sort(rows, [column](const auto& a, const auto& b) {
                return ComparerRepere(a.second[column], b.second[column]) < 0;
            });
        objects_.clear();
        setRowCount(0);
        for (const auto& [object, texts] : rows) {
            objects_.push_back(object);
            addRowTexts(texts);
        }
    }

    /// Writes every editable column of every row into the object that `target` gives for the
    /// shown one, with the texts kept for objects no longer shown.
    void writeInto(const std::function<Object&(const Object&)>& target)
    {
        keepRows();
        for (const auto& [object, copy] : changed_.asKeyValueRange())
            target(*object) = copy;
        for (const auto& [object, texts] : kept_.asKeyValueRange())
            writeRow(target(*object), texts);
    }

    /// The object as its row would make it: a copy, with the texts of its row, shown or kept.
    Object edited(const Object& object) const
    {
        Object copy = changed_.value(&object, object);
        writeRow(copy, textsFor(object));
        return copy;
    }

    /// Takes a changed copy of an object, such as one whose attributes were copied from
    /// another: its row shows it, and `writeInto` starts from it.
    void replace(const Object& object, Object copy)
    {
        const QStringList texts = textsOf(copy);
        changed_.insert(&object, std::move(copy));
        const auto shown = std::ranges::find(objects_, &object);
        if (shown == objects_.end()) {
            kept_.insert(&object, texts);
            return;
        }
        const int row = int(shown - objects_.begin());
        for (int column = 0; column < int(columns_.size()); ++column)
            setCellText(row, column, texts.value(column));
    }

    /// Told of every click on a title, after the grid has done its part.
    std::function<void(int column, Qt::MouseButton button)> titleClicked;
    /// Told when the mouse passes over a title, to explain what a click there does.
    std::function<void(int column)> titleHovered;
    /// Offered every press on a cell first; true when it took the press.
    std::function<bool(int row, int column, Qt::MouseButton button)> cellPressed;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && cellPressed &&
            cellPressed(index.row(), index.column(), event->button()))
            return;
        TCAOGrid::mousePressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != horizontalHeader()->viewport())
            return TCAOGrid::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const int column = horizontalHeader()->logicalIndexAt(press->position().toPoint());
            if (column >= 0) {
                clickTitle(column, press->button());
                return true;
            }
        }
        if (event->type() == QEvent::MouseMove)
            hoverTitle(static_cast<QMouseEvent*>(event)->position().toPoint());
        return TCAOGrid::eventFilter(watched, event);
    }

private:
    static std::vector<TColonne> looksOf(const BulkColumnSet<Object>& columns)
    {
        std::vector<TColonne> looks;
        for (const BulkColumn<Object>& column : columns)
            looks.push_back(column.look);
        return looks;
    }

    void sortByOrder(std::vector<std::pair<const Object*, QStringList>>& rows,
                     const std::function<int(const Object&, const Object&)>& order) const
    {
        QHash<const Object*, Object> edited;
        for (const auto& [object, texts] : rows) {
            Object copy = changed_.value(object, *object);
            writeRow(copy, texts);
            edited.insert(object, std::move(copy));
        }
        std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
            return order(edited[a.first], edited[b.first]) < 0;
        });
    }

    QStringList textsOf(const Object& object) const
    {
        QStringList texts;
        for (const BulkColumn<Object>& column : columns_)
            texts << column.read(object);
        return texts;
    }

    QStringList textsFor(const Object& object) const
    {
        const auto shown = std::ranges::find(objects_, &object);
        if (shown != objects_.end())
            return rowTexts(int(shown - objects_.begin()));
        const auto kept = kept_.constFind(&object);
        return kept != kept_.cend() ? *kept : textsOf(object);
    }

    void writeRow(Object& written, const QStringList& texts) const
    {
        for (int column = 0; column < int(columns_.size()); ++column) {
            if (columns_[column].write)
                columns_[column].write(written, texts.value(column));
            if (columns_[column].writeRow)
                columns_[column].writeRow(written, texts);
        }
    }

    void addRowTexts(const QStringList& texts)
    {
        const int row = addRow();
        for (int column = 0; column < int(columns_.size()); ++column)
            setCellText(row, column, texts.value(column));
    }

    void keepRows()
    {
        for (int row = 0; row < rowCount() && row < int(objects_.size()); ++row)
            kept_.insert(objects_[row], rowTexts(row));
    }

    bool titleActs(int column) const
    {
        return GetColonne(column).NatureCol == TNatureCol::ncBool || columns_[column].sortable;
    }

    /// A hand over a title that sorts or ticks.
    void hoverTitle(QPoint point)
    {
        const int column = horizontalHeader()->logicalIndexAt(point);
        const bool acts = column >= 0 && titleActs(column);
        horizontalHeader()->viewport()->setCursor(acts ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (column >= 0 && titleHovered)
            titleHovered(column);
    }

    void clickTitle(int column, Qt::MouseButton button)
    {
        if (GetColonne(column).NatureCol == TNatureCol::ncBool)
            CocherColonne(button, column);
        else if (columns_[column].sortable && button == Qt::LeftButton)
            sortBy(column);
        if (titleClicked)
            titleClicked(column, button);
    }

    BulkColumnSet<Object> columns_;
    std::vector<const Object*> objects_;
    std::optional<int> sortColumn_;
    QHash<const Object*, QStringList> kept_;
    QHash<const Object*, Object> changed_;
};

} // namespace quimbel
