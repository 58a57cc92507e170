/*
 * A table widget whose column descriptions decide alignment, editing and check boxes. The
 * descriptions are shared with a delegate, which looks them up each time it paints or is asked for
 * an editor. Ticks live in the model under the check-state role: mouse and key events change them
 * through one toggle method, and the delegate draws them from there. Columns must be set before
 * rows are added, because setting them drops the rows. Other methods copy the table to the
 * clipboard and store or restore column widths.
 */
#include "core/widgets/grid/grid.h"

#include "core/foundation/text/number_text.h"
#include "core/widgets/application/flat_shapes.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/binding.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace quimbel {
namespace {

constexpr int unknownColumnWidth = 50;
constexpr int widestGridHint = 1000;
constexpr int gridHeightHint = 280;

Qt::Alignment alignmentOf(TNatureCol nature)
{
    if (nature == TNatureCol::ncString_left)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return nature == TNatureCol::ncString_right ? Qt::AlignRight | Qt::AlignVCenter
                                                : Qt::AlignCenter;
}

/// The column decides how a cell looks and whether it is edited, so empty cells need no item.
class ColumnDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and so owns it; the reference follows later changes of
    // columns.
    explicit ColumnDelegate(TCAOGrid* grid) : QStyledItemDelegate(grid), grid_(*grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The base class draws background, selection and text first, so the box ends up on top of
        // them.
        QStyledItemDelegate::paint(painter, option, index);
        if (grid_.GetColonne(index.column()).NatureCol != TNatureCol::ncBool)
            return;
        QStyleOption box = option;
        box.state.setFlag(QStyle::State_On, grid_.isChecked(index.row(), index.column()));
        flat::drawCheckBox(painter, box);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const TColonne column = grid_.GetColonne(index.column());
        // A null editor tells the view that the cell cannot be edited. Check-box columns get none
        // even when marked editable, since they change by toggling.
        return column.editable && column.NatureCol != TNatureCol::ncBool
                   ? QStyledItemDelegate::createEditor(parent, option, index)
                   : nullptr;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = alignmentOf(grid_.GetColonne(index.column()).NatureCol);
        // A stored check state makes the base class reserve and draw its own indicator; without
        // this line a cell would show two boxes.
        option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
    }

    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override
    {
        return false; // The grid toggles its boxes itself.
    }

private:
    const TCAOGrid& grid_;
};

QString widthKey(int column)
{
    return "cw" + QString::number(column);
}

} // namespace

TCAOGrid::TCAOGrid(std::vector<TColonne> columns, QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new ColumnDelegate(this));
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    QFont bold = font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    setColumns(std::move(columns));
    // The lambda looks at columns and cells when it runs, so it also covers columns set later.
    addRule(this, [this] { return editedTextFault(); });
}

void TCAOGrid::setColumns(std::vector<TColonne> columns)
{
    // Replaced before the row and column counts change, so that anything asking GetColonne during
    // those changes already gets the new descriptions.
    columns_ = std::move(columns);
    setRowCount(0);
    setColumnCount(int(columns_.size()));
    for (int i = 0; i < columnCount(); ++i) {
        auto* title = new QTableWidgetItem(columns_[i].title);
        title->setTextAlignment(alignmentOf(columns_[i].NatureCol));
        setHorizontalHeaderItem(i, title);
        // The configured width is a minimum: a title that needs more room widens its column.
        setColumnWidth(i, std::max(columns_[i].width, horizontalHeader()->sectionSizeHint(i)));
    }
    // One editable column is enough for single cells to be selected. Check-box columns count only
    // if marked editable themselves.
    setSelectionBehavior(std::ranges::any_of(columns_, &TColonne::editable) ? SelectItems
                                                                            : SelectRows);
}

TColonne TCAOGrid::GetColonne(int column) const
{
    // The fallback is a default TColonne: left-aligned text, not editable. Callers can therefore
    // pass an index of -1 without testing it.
    return column >= 0 && column < std::ssize(columns_) ? columns_[column] : TColonne();
}

int TCAOGrid::addRow(const QStringList& texts)
{
    const int row = rowCount();
    insertRow(row);
    // Texts beyond the last column are ignored, and columns without a text get no item.
    for (int column = 0; column < std::min<qsizetype>(texts.size(), columnCount()); ++column)
        setText(row, column, texts[column]);
    return row;
}

QString TCAOGrid::text(int row, int column) const
{
    // Reading through the model gives an empty string for a cell without an item, where item()
    // would return null.
    return model()->index(row, column).data().toString();
}

void TCAOGrid::setText(int row, int column, const QString& text)
{
    model()->setData(model()->index(row, column), text);
}

QTableWidgetItem* TCAOGrid::cell(int row, int column)
{
    // Setting an empty string is enough to make the model create the item, because an empty string
    // is still a valid value. The row and column must exist, or the result is null.
    if (!item(row, column))
        setText(row, column, {});
    return item(row, column);
}

bool TCAOGrid::isCheckColumn(int column) const
{
    return GetColonne(column).NatureCol == TNatureCol::ncBool;
}

bool TCAOGrid::isChecked(int row, int column) const
{
    // A cell never ticked has no check state; the missing value converts to 0, which is Unchecked.
    return model()->index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TCAOGrid::setChecked(int row, int column, bool checked)
{
    if (isCheckColumn(column))
        model()->setData(model()->index(row, column), checked ? Qt::Checked : Qt::Unchecked,
                         Qt::CheckStateRole);
}

void TCAOGrid::InitColonneBool(int column, bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        setChecked(row, column, checked);
}

void TCAOGrid::CocherColonne(Qt::MouseButton button, int column)
{
    // Other buttons leave the column as it is.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        InitColonneBool(column, button == Qt::LeftButton);
}

int TCAOGrid::NbChecked(int column) const
{
    return int(std::ranges::count(SauverColonne(column), true));
}

std::vector<bool> TCAOGrid::SauverColonne(int column) const
{
    std::vector<bool> ticks;
    for (int row = 0; row < rowCount(); ++row)
        ticks.push_back(isChecked(row, column));
    return ticks;
}

void TCAOGrid::CopierVersTableur() const
{
    QString table;
    // Every field, the last included, is followed by a tab, so a row of two cells reads "a", tab,
    // "b", tab, newline. Titles and rows thus have the same number of fields.
    for (int column = 0; column < columnCount(); ++column)
        table += model()->headerData(column, Qt::Horizontal).toString() + '\t';
    table += '\n';
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            table += isCheckColumn(column) ? TexteBooleen(isChecked(row, column), BooleanWords::ON)
                                           : text(row, column);
            table += '\t';
        }
        table += '\n';
    }
    QApplication::clipboard()->setText(table);
}

QString TCAOGrid::NomSection() const
{
    // window() is the topmost ancestor, so the grid must already be in its dialog, and both object
    // names must be the same when writing and reading.
    return window()->objectName() + '_' + objectName();
}

void TCAOGrid::EcrireLargeurColonne(const QString& path) const
{
    DialogState state(NomSection(), path);
    for (int column = 0; column < columnCount(); ++column)
        state.EcrireEntier(widthKey(column), columnWidth(column));
}

void TCAOGrid::LireLargeurColonne(const QString& path)
{
    const DialogState state(NomSection(), path);
    // If state.exists() is false the loop does not run, and the current widths stay.
    for (int column = 0; state.exists() && column < columnCount(); ++column)
        setColumnWidth(column, state.LireEntier(widthKey(column), unknownColumnWidth));
}

QSize TCAOGrid::sizeHint() const
{
    // Room for the vertical scroll bar is counted in advance. With a frame of 1, a bar of 16 and
    // two columns of 100 whose titles fit, the hint is 2 + 16 + 200 = 218 wide.
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < columnCount(); ++column)
        width += std::max(GetColonne(column).width, horizontalHeader()->sectionSizeHint(column));
    return {std::min(width, widestGridHint), gridHeightHint};
}

// Returns whether the cell was a check box; the event handlers call the base class only on false.
bool TCAOGrid::toggle(const QModelIndex& index)
{
    if (!index.isValid() || !isCheckColumn(index.column()))
        return false;
    setChecked(index.row(), index.column(), !isChecked(index.row(), index.column()));
    return true;
}

void TCAOGrid::mousePressEvent(QMouseEvent* event)
{
    // A click that toggles a box stops here, so it does not move the selection or the current
    // cell.
    if (event->button() != Qt::LeftButton || !toggle(indexAt(event->pos())))
        QTableWidget::mousePressEvent(event);
}

void TCAOGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click. Toggling here too makes two
    // fast clicks count as two.
    if (event->button() != Qt::LeftButton || !toggle(indexAt(event->pos())))
        QTableWidget::mouseDoubleClickEvent(event);
}

void TCAOGrid::keyPressEvent(QKeyEvent* event)
{
    // Space and letters toggle the current box. Arrows have no text and Enter gives a control
    // character, so both keep their usual effect.
    const bool typed = !event->text().isEmpty() && event->text()[0].isPrint();
    if (!typed || !toggle(currentIndex()))
        QTableWidget::keyPressEvent(event);
}

QString TCAOGrid::editedTextFault() const
{
    return forbiddenCharacterFault(*model(),
                                   [this](int column) { return GetColonne(column).editable; });
}

} // namespace quimbel
