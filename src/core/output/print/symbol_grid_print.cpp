/*
 * Prints symbols read from files as a grid of square cells, page after page. The layout is
 * computed once from the device's size and the number of paths, and it then tells both how many
 * pages to open and where each cell lies. Each path keeps its own cell, whether or not its file
 * can be read. Symbols are loaded one at a time while their page is being painted, so the whole
 * list is never held in memory.
 */
#include "core/output/print/symbol_grid_print.h"

#include "core/foundation/error.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/output/print/print_job.h"
#include "core/render/symbol/symbol_fit.h"
#include "core/render/symbol/symbol_painter.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

namespace quimbel {

namespace {

// Text heights are the cell's width divided by these: a cell of 320 gives a name 20 high, or 13
// when it carries its folder, and a size 20 high.
constexpr int nameShare = 16;
constexpr int nameWithFolderShare = 24;
constexpr int sizeShare = 16;
constexpr int textGap = 2;

void writeCentred(QPainter& painter, const QRect& line, const QString& text, int height,
                  Qt::Alignment vertical)
{
    QFont font("Arial");
    // A cell narrower than its share would give a height of 0, which QFont does not accept.
    font.setPixelSize(std::max(1, height));
    painter.setFont(font);
    painter.drawText(line, Qt::AlignHCenter | vertical, text);
}

void printCell(QPainter& painter, const QRect& cell, const TSymbole& symbol, int index,
               const SymbolGridCaptions& captions)
{
    paint(PaintContext(painter, fitSymbolInCell(symbol.CalculerTaille(), cell)), symbol,
          Pass::Whole, {.fields = false, .crossReferences = false});
    painter.setPen(QPen(Qt::gray, 1));
    // Each cell draws just its bottom and right edges, so that lines between neighbours are not
    // drawn twice.
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());
    const QRect inside = cell.adjusted(textGap, textGap, -textGap, -textGap);
    // The name callback is optional; without it the cell has no name.
    if (captions.name) {
        painter.setPen(Qt::black);
        const int share = captions.withFolder ? nameWithFolderShare : nameShare;
        writeCentred(painter, inside, captions.name(index, symbol), cell.width() / share,
                     Qt::AlignTop);
    }
    if (captions.withSize) {
        painter.setPen(Qt::blue);
        writeCentred(painter, inside, TexteTaille(symbol), cell.width() / sizeShare,
                     Qt::AlignBottom);
    }
}

} // namespace

QRect SymbolGridLayout::cellRect(int index) const
{
    // With 4 per row and 20 per page, index 26 is the 6th after the page's first, so row 1, column
    // 2. The column can use the plain index because a page holds whole rows.
    const int onPage = index % std::max(1, perPage);
    return {index % perRow * cell, onPage / perRow * cell, cell, cell};
}

SymbolGridLayout planSymbolGrid(QSize printable, int perRow, int count)
{
    // For 2000 x 2800 and 4 per row, cells are 500 wide, with 5 rows and 20 cells to a page; 41
    // symbols need (41 + 19) / 20 = 3 pages. No symbols give 0 pages. The lower bounds of 1 keep
    // every divisor above zero.
    SymbolGridLayout layout;
    layout.perRow = std::max(1, perRow);
    layout.cell = std::max(1, printable.width() / layout.perRow);
    layout.rowsPerPage = std::max(1, printable.height() / layout.cell);
    layout.perPage = layout.perRow * layout.rowsPerPage;
    layout.pages = (count + layout.perPage - 1) / layout.perPage;
    return layout;
}

void printSymbolGrid(QPagedPaintDevice& device, const QStringList& paths, int perRow,
                     const SymbolGridCaptions& captions)
{
    const SymbolGridLayout layout =
        planSymbolGrid({device.width(), device.height()}, perRow, int(paths.size()));
    paintPagedDevice(device, layout.pages, [&](QPainter& painter, int page) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The last page may be partly filled, so its end is cut to the number of paths.
        const int last = std::min(int(paths.size()), (page + 1) * layout.perPage);
        for (int index = page * layout.perPage; index < last; ++index) {
            if (!QFileInfo::exists(paths[index]))
                continue;
            try {
                // Read before the painter's state is saved, so a file that fails to load leaves no
                // save without its restore.
                const TSymbole symbol = readSymbolFile(paths[index]);
                // The pen and font set for one cell must not carry over to the next.
                painter.save();
                printCell(painter, layout.cellRect(index), symbol, index, captions);
                painter.restore();
            } catch (const Error&) {
                // A damaged file leaves its cell empty, as a missing one does.
            }
        }
    });
}

} // namespace quimbel
