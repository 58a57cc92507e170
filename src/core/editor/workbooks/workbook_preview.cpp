/*
 * Shows each sheet of a workbook as a read-only table in a tab of its own. The table model copies
 * no cells: it looks one up in the sheet when the view asks for it. The sheets must therefore
 * outlive the views, which the widget ensures by sharing ownership of the workbook. A press on a
 * cell leaves as a signal with the sheet's name and the cell's position.
 */
#include "core/editor/workbooks/workbook_preview.h"

#include "core/foundation/text/number_text.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

namespace quimbel {
namespace {

class SheetModel : public QAbstractTableModel {
public:
    SheetModel(const Worksheet& sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : sheet_.rowCount;
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        // At least one column, so that a sheet without cells still has a column heading.
        return parent.isValid() ? 0 : std::max(sheet_.columnCount, 1);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const SheetCell* cell = sheet_.cell(index.column(), index.row());
        return cell ? cell->displayedText() : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? NumeroEnLettres(section + 1)
                                             : QString::number(section + 1);
    }

private:
    const Worksheet& sheet_;
};

QTableView* sheetView(const Worksheet& sheet, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setModel(new SheetModel(sheet, view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

} // namespace

WorkbookPreview::WorkbookPreview(QWidget* parent) : QTabWidget(parent)
{
    setObjectName("PCImport");
    setDocumentMode(true);
}

void WorkbookPreview::setWorkbook(std::shared_ptr<const Workbook> workbook)
{
    // The old pages go before the old workbook is released, since their models refer to its
    // sheets. removeTab does not delete the page, so that is done here, and the model goes with
    // the view that is its parent.
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        delete page;
    }
    workbook_ = std::move(workbook);
    if (!workbook_)
        return;
    for (const Worksheet& sheet : workbook_->sheets) {
        QTableView* view = sheetView(sheet, this);
        // The tab is not added yet, hence the + 1: the first grid is Grid1.
        view->setObjectName("Grid" + QString::number(count() + 1));
        addTab(view, sheet.name);
        connect(view, &QTableView::pressed, this, [this, name = sheet.name](const QModelIndex& at) {
            emit cellChosen({name, at.column(), at.row() + 1});
        });
    }
}

} // namespace quimbel
