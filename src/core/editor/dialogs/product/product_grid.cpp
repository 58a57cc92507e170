/*
 * Shows a product table that it does not own in a view whose rows can be sorted without touching
 * the table. A model keeps a list of row indexes, and sorting builds a new list and resets the
 * model. View rows and table rows therefore differ: the public methods speak in table rows or
 * product codes and convert at the model. The sort order is held by column name, so it carries
 * over from one table to the next. The column layout is read from the dialog state once, at the
 * first table that has columns, and written back by position.
 */
#include "core/editor/dialogs/product/product_grid.h"

#include "core/widgets/dialog/dialog_state.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <numeric>

namespace quimbel {

namespace {
// Both sections use the same keys, the positions from left to right: key 0 holds the width in one
// and the column name in the other.
constexpr auto columnWidthSection = "ZVB-Largeur";
constexpr auto columnOrderSection = "ZVB-Ordre";
// The width for a remembered column whose own width is missing. Half of it, 40, is the least width
// in `showAllColumns`.
constexpr int defaultColumnWidth = 80;
/// Room for the usual columns, where the screen has it; narrower, the grid scrolls.
constexpr QSize usualSize(660, 320);
} // namespace

/// Shows the table's rows in the order of `shown`, which holds their indexes.
class ProductRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const ProductTable* table() const { return table_; }
    // With `shown_` = {2, 0, 1}, view row 0 is table row 2, and `shownRow(2)` gives 0 back.
    int sourceRow(int row) const { return shown_.at(row); }
    int shownRow(int source) const
    {
        // A linear search. A table row that is not in `shown_` would give the row count, one past
        // the last view row.
        return int(std::ranges::find(shown_, source) - shown_.begin());
    }

    void setTable(const ProductTable* table, std::vector<int> shown)
    {
        // The reset makes the view drop its indexes and its selection, so a caller that wants to
        // keep the selected product must note it beforehand and select it again.
        beginResetModel();
        table_ = table;
        shown_ = std::move(shown);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return int(shown_.size()); }
    int columnCount(const QModelIndex&) const override
    {
        return table_ ? int(table_->columns.size()) : 0;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The cell is read without checks: `table_` must be set and the index valid. A null table
        // comes with an empty `shown_`, so the view then has no cell to ask for.
        const ProductCell& cell = table_->rows[shown_[index.row()]][index.column()];
        if (role == Qt::DisplayRole)
            return cell.text;
        if (role == Qt::TextAlignmentRole && cell.number)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || !table_)
            return {};
        if (role == Qt::DisplayRole)
            return table_->columns[section].caption;
        if (role == Qt::ToolTipRole)
            return table_->columns[section].tip;
        return {};
    }

private:
    // Not owned. The table must stay alive and in place until another one, or null, is set.
    const ProductTable* table_ = nullptr;
    std::vector<int> shown_;
};

QSize ProductGrid::sizeHint() const
{
    return usualSize;
}

ProductGrid::ProductGrid(Callback refused) : rows_(new ProductRows(this)), refused_(refused)
{
    setModel(rows_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    // Tab leaves the grid for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // One and a half times the font height: a font 16 pixels high gives rows of 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A title sorts; it does not select its column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    // The exchange hands over the old flag and flips it. It starts false, so the first click sorts
    // downward and the second upward, even when the second is on another title.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (const ProductTable* shown = table())
            sortBy({shown->columns[column].name,
                    std::exchange(TriAscendantProduit, !TriAscendantProduit)});
    });
}

const ProductTable* ProductGrid::table() const
{
    return rows_->table();
}

void ProductGrid::setTable(const ProductTable* table, std::vector<std::pair<QString, int>> defaults)
{
    defaults_ = std::move(defaults);
    // A null table gives an empty list, which empties the view. Otherwise the rows start in table
    // order, 0, 1, 2 and so on, and `applyOrder` replaces that list if an order is set.
    std::vector<int> shown(table ? table->rows.size() : 0);
    std::iota(shown.begin(), shown.end(), 0);
    rows_->setTable(table, std::move(shown));
    applyOrder();
    // The exchange comes last in the condition, so a null table or one without columns does not
    // use up the single restoring of the layout.
    if (table && !table->columns.empty() && !std::exchange(laidOut_, true))
        restoreColumns();
}

void ProductGrid::applyOrder()
{
    const ProductTable* shown = table();
    // A table without the sort column keeps its own row order and shows no arrow. `order_` is
    // kept, and applies again with a table that has the column.
    const auto column = order_ && shown ? shown->column(order_->column) : std::nullopt;
    horizontalHeader()->setSortIndicatorShown(column.has_value());
    if (!column)
        return;
    horizontalHeader()->setSortIndicator(*column, order_->ascending ? Qt::AscendingOrder
                                                                    : Qt::DescendingOrder);
    const QCollator collator{QLocale(QLocale::French)};
    // Two cells that both hold a number compare by value, so 9 comes before 10; as text, "10"
    // would come before "9". Otherwise the texts compare by French rules.
    const auto before = [&](int a, int b) {
        const ProductCell& first = shown->rows[a][*column];
        const ProductCell& second = shown->rows[b][*column];
        if (first.number && second.number)
            return *first.number < *second.number;
        return collator(first.text, second.text);
    };
    std::vector<int> rows(shown->rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Downward order swaps the arguments rather than reversing the result, so equal rows keep
    // their table order both ways: values 5, 7, 5 give rows 0, 2, 1 upward and 1, 0, 2 downward.
    std::ranges::stable_sort(
        rows, [&](int a, int b) { return order_->ascending ? before(a, b) : before(b, a); });
    rows_->setTable(shown, std::move(rows));
}

std::optional<int> ProductGrid::current() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    // With extended selection the current cell may lie on a row that has just been deselected. The
    // last selected row then stands in for it.
    const bool onSelection = selectionModel()->isSelected(currentIndex());
    return rows_->sourceRow((onSelection ? currentIndex() : selected.last()).row());
}

QStringList ProductGrid::selectedCodes() const
{
    QStringList codes;
    // `table()` needs no null test here: without a table there are no rows, hence no selection.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        codes << table()->code(rows_->sourceRow(index.row()));
    return codes;
}

bool ProductGrid::select(const QString& code, int column)
{
    const ProductTable* shown = table();
    if (!shown)
        return false;
    // The search runs in table order, so among codes that differ in letter case alone the first in
    // the table wins, whatever the sorting.
    for (int row = 0; row < int(shown->rows.size()); ++row) {
        if (shown->code(row).compare(code, Qt::CaseInsensitive) == 0) {
            // The table row must be converted to its view row before it becomes an index. The
            // whole row is selected, and `column` only decides which cell is current.
            selectionModel()->setCurrentIndex(rows_->index(rows_->shownRow(row), column),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

void ProductGrid::sortBy(Order order)
{
    // The code is read before `applyOrder`, whose model reset clears the selection. Of several
    // selected products, the current one alone is selected again. Without a table the order is
    // just stored, and the next `setTable` applies it.
    const auto code = current() ? std::optional(table()->code(*current())) : std::nullopt;
    order_ = std::move(order);
    applyOrder();
    if (code)
        select(*code, table()->column(order_->column).value_or(0));
}

void ProductGrid::placeColumn(int column, int position, int width)
{
    // `column` is the table's index and `position` the place on screen. Callers fill positions
    // from left to right, since moving a column leftward shifts those between: with A B C, placing
    // C at 0 gives C A B.
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), position);
    setColumnWidth(column, width);
}

void ProductGrid::resetColumns()
{
    // The nominal widths are those of a font of that height.
    constexpr int nominalFontHeight = 13;
    const ProductTable* shown = table();
    if (!shown)
        return;
    if (defaults_.empty())
        return showAllColumns();
    // Advances only for names the table has, so a missing default leaves no gap. Columns that are
    // not among the defaults end up to the right.
    int position = 0;
    for (const auto& [name, nominal] : defaults_) {
        if (const auto column = shown->column(name)) {
            // A nominal 100 with a font 16 pixels high gives 100 * 16 / 13 = 123. The title's own
            // width is the lower limit.
            const int width = nominal * fontMetrics().height() / nominalFontHeight;
            placeColumn(*column, position++,
                        std::max(width, horizontalHeader()->sectionSizeHint(*column)));
        }
    }
}

void ProductGrid::showAllColumns()
{
    const int count = model()->columnCount();
    if (count == 0)
        return;
    // An equal share of the visible width: 660 over 8 columns is 82.5, rounded to 83. Over 20
    // columns it is 33, which the minimum raises to 40, and the grid scrolls.
    const int width = int(std::lround(double(viewport()->width()) / count));
    for (int column = 0; column < count; ++column) {
        setColumnHidden(column, false);
        placeColumn(column, column, std::max(width, defaultColumnWidth / 2));
    }
}

void ProductGrid::restoreColumns()
{
    const DialogState widths(columnWidthSection);
    const DialogState names(columnOrderSection);
    if (!names.exists())
        return resetColumns();
    // The defaults come first, so that columns missing from the remembered names still get a
    // sensible place and width.
    resetColumns();
    const ProductTable* shown = table();
    for (int position = 0; position < int(shown->columns.size()); ++position) {
        const QString key = QString::number(position);
        // The layout is remembered by name, so a name that this table lacks is skipped.
        if (const auto column = shown->column(names.LireTexte(key)))
            placeColumn(*column, position, widths.LireEntier(key, defaultColumnWidth));
    }
}

void ProductGrid::saveColumns() const
{
    const ProductTable* shown = table();
    // Nothing was laid out, so the layout remembered earlier must not be overwritten.
    if (!shown || shown->columns.empty())
        return;
    // One section at a time: each saves the whole file.
    const auto save = [this, shown](const QString& section, auto textOfColumn) {
        // Local to the call, so the state for the widths is gone before the one for the names is
        // made.
        DialogState state(section);
        for (int position = 0; position < int(shown->columns.size()); ++position)
            state.EcrireTexte(QString::number(position),
                              textOfColumn(horizontalHeader()->logicalIndex(position)));
    };
    save(columnWidthSection, [this](int column) { return QString::number(columnWidth(column)); });
    save(columnOrderSection, [shown](int column) { return shown->columns[column].name; });
}

void ProductGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // These keys are swallowed and answered by `refused_`, which is called without a test and so
    // must be callable.
    if (key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_F2)
        refused_();
    else
        QTableView::keyPressEvent(event);
}

} // namespace quimbel
