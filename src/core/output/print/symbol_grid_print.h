#pragma once

#include <QRect>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

namespace quimbel {

class TSymbole;

/// How a list of symbols falls on pages of square cells.
struct SymbolGridLayout {
    int perRow = 8;
    int cell = 0; ///< Side of a cell, in device dots.
    int rowsPerPage = 0;
    int perPage = 0;
    int pages = 0;

    /// The cell of a symbol of the list, from the corner of its page's printable area.
    QRect cellRect(int index) const;
};

/// Cells as wide as the printable width allows, as many rows as fit its height. A page too
/// low for one row still holds one, so that nothing is lost.
SymbolGridLayout planSymbolGrid(QSize printable, int perRow, int count);

struct SymbolGridCaptions {
    /// None: no name over the cells.
    std::function<QString(int index, const TSymbole&)> name;
    /// The name is smaller when it carries its folder.
    bool withFolder = false;
    bool withSize = false;
};

/// Prints the symbols on the device, one cell each; missing or unreadable files leave their
/// cell empty. Throws Error when the device refuses.
void printSymbolGrid(QPagedPaintDevice& device, const QStringList& paths, int perRow,
                     const SymbolGridCaptions& captions);

} // namespace quimbel
