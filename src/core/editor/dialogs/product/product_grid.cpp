#include "core/editor/dialogs/product/product_grid.h"

#include "core/editor/products/database_messages.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace quimbel {

namespace {
constexpr auto columnWidthSection = "ZVB-Largeur";
constexpr auto columnOrderSection = "ZVB-Ordre";
/// Room for the usual columns, where the screen has it; narrower, the grid scrolls.
constexpr QSize usualSize(660, 320);
} // namespace

class ProductRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<TProduit>& products() const { return products_; }

    void setProducts(std::vector<TProduit> products)
    {
        beginResetModel();
        products_ = std::move(products);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return int(products_.size()); }
    int columnCount(const QModelIndex&) const override { return productColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const TProduit& product = products_[index.row()];
        if (role == Qt::DisplayRole)
            return product.Champ(index.column());
        if (role == Qt::TextAlignmentRole && product.number(index.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return productColumn(section).Col_Lab;
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
            return productColumn(section).Description;
        return {};
    }

private:
    std::vector<TProduit> products_;
};

QSize ProductGrid::sizeHint() const
{
    return usualSize;
}

ProductGrid::ProductGrid() : rows_(new ProductRows(this))
{
    setModel(rows_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A title sorts; it does not select its column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortBy({column, std::exchange(TriAscendantProduit, !TriAscendantProduit)});
    });
    resetColumns();
}

void ProductGrid::setProducts(std::vector<TProduit> products)
{
    if (order_) {
        const QCollator collator{QLocale(QLocale::French)};
        const auto before = [&, column = order_->column](const TProduit& a, const TProduit& b) {
            return a.number(column) ? a.number(column) < b.number(column)
                                    : collator(a.Champ(column), b.Champ(column));
        };
        std::ranges::stable_sort(products, [&](const TProduit& a, const TProduit& b) {
            return order_->ascending ? before(a, b) : before(b, a);
        });
    }
    rows_->setProducts(std::move(products));
}

const TProduit* ProductGrid::current() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return nullptr;
    const bool onSelection = selectionModel()->isSelected(currentIndex());
    return &rows_->products()[(onSelection ? currentIndex() : selected.last()).row()];
}

QStringList ProductGrid::selectedCodes() const
{
    QStringList codes;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        codes << rows_->products()[index.row()].Code;
    return codes;
}

bool ProductGrid::select(const QString& code, int column)
{
    const std::vector<TProduit>& products = rows_->products();
    const auto found = std::ranges::find_if(products, [&](const TProduit& product) {
        return product.Code.compare(code, Qt::CaseInsensitive) == 0;
    });
    if (found == products.end())
        return false;
    selectionModel()->setCurrentIndex(rows_->index(int(found - products.begin()), column),
                                      QItemSelectionModel::ClearAndSelect |
                                          QItemSelectionModel::Rows);
    return true;
}

void ProductGrid::sortBy(Order order)
{
    order_ = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(order.column, order.ascending ? Qt::AscendingOrder
                                                                       : Qt::DescendingOrder);
    const auto code = current() ? std::optional(current()->Code) : std::nullopt;
    setProducts(rows_->products());
    if (code)
        select(*code, order.column);
}

void ProductGrid::placeColumn(int column, int position, int width)
{
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), position);
    setColumnWidth(column, width);
}

void ProductGrid::resetColumns()
{
    // The nominal widths are those of a font of that height.
    constexpr int nominalFontHeight = 13;
    const std::vector<TGridProduit> grid = defaultProductGrid();
    for (int position = 0; position < int(grid.size()); ++position) {
        const int column = *productColumnIndex(grid[position].FieldName);
        const int width = grid[position].Width * fontMetrics().height() / nominalFontHeight;
        placeColumn(column, position, std::max(width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void ProductGrid::restoreColumns()
{
    const DialogState widths(columnWidthSection);
    const DialogState names(columnOrderSection);
    const std::vector<TGridProduit> grid = defaultProductGrid();
    for (int position = 0; position < int(grid.size()); ++position) {
        const QString key = QString::number(position);
        if (const auto column = productColumnIndex(names.LireTexte(key, grid[position].FieldName)))
            placeColumn(*column, position, widths.LireEntier(key, columnWidth(*column)));
    }
}

void ProductGrid::saveColumns() const
{
    // One section at a time: each saves the whole file.
    const auto save = [this](const QString& section, auto textOfColumn) {
        DialogState state(section);
        for (int position = 0; position < productColumnCount; ++position)
            state.EcrireTexte(QString::number(position),
                              textOfColumn(horizontalHeader()->logicalIndex(position)));
    };
    save(columnWidthSection, [this](int column) { return QString::number(columnWidth(column)); });
    save(columnOrderSection, [](int column) { return productColumnNames[column].toString(); });
}

void ProductGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_F2)
        MessageUtiliserDusquel();
    else
        QTableView::keyPressEvent(event);
}

} // namespace quimbel
