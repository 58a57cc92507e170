#include "core/formats/workbook/workbook.h"

#include "core/formats/workbook/number_format.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {
namespace {

template <typename Named>
const Named* findNamed(const std::vector<Named>& list, const QString& name)
{
    const auto found = std::ranges::find_if(
        list, [&](const Named& item) { return item.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const CellStyle& SheetCell::style() const
{
    static const CellStyle plain;
    return sharedStyle ? *sharedStyle : plain;
}

QString SheetCell::rawText() const
{
    if (!number)
        return text;
    return isDateFormat(style().numberFormat) ? formatNumber(*number, plainDateFormat(*number))
                                              : formatNumber(*number, {});
}

QString SheetCell::displayedText() const
{
    return number && text.isEmpty() ? formatNumber(*number, style().numberFormat) : text;
}

const SheetCell* Worksheet::cell(int column, int row) const
{
    const auto cells = rows.find(row);
    if (cells == rows.end())
        return nullptr;
    const auto found = cells->second.find(column);
    return found == cells->second.end() ? nullptr : &found->second;
}

void Worksheet::setCell(int column, int row, SheetCell cell)
{
    if (column < 0 || column >= maxColumns || row < 0 || row >= maxRows)
        throw Error(tr("Une case se trouve hors des limites de la feuille"));
    rows[row][column] = std::move(cell);
    rowCount = std::max(rowCount, row + 1);
    columnCount = std::max(columnCount, column + 1);
}

void Worksheet::appendRow(std::vector<SheetCell> cells)
{
    while (!cells.empty() && cells.back().isEmpty())
        cells.pop_back();
    const int row = rowCount++;
    for (int column = 0; column < int(cells.size()); ++column)
        setCell(column, row, std::move(cells[column]));
}

Worksheet& Workbook::addSheet(const QString& name)
{
    return sheets.emplace_back(Worksheet{.name = name});
}

const Worksheet* Workbook::findSheet(const QString& name) const
{
    return findNamed(sheets, name);
}

const DefinedName* Workbook::findName(const QString& name) const
{
    return findNamed(names, name);
}

QString Workbook::defaultSheetName()
{
    return tr("Feuille 1");
}

StyleCatalogue::StyleCatalogue(const Workbook& workbook)
{
    for (const Worksheet& sheet : workbook.sheets) {
        for (const auto& [row, cells] : sheet.rows) {
            for (const auto& [column, cell] : cells) {
                const auto [entry, isNew] = indexes_.try_emplace(cell.sharedStyle.get());
                if (!isNew)
                    continue;
                entry->second = int(std::ranges::find(styles_, cell.style()) - styles_.begin());
                if (entry->second == int(styles_.size()))
                    styles_.push_back(cell.style());
            }
        }
    }
}

} // namespace quimbel
