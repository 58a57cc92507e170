/*
 * Shows the symbol, block and picture files of one folder in one of four styles. Opening a folder
 * stores its entries; the rows are rebuilt from that stored list after opening and after a change
 * of style, so a new style does not list the folder again.
 */
#include "core/editor/tool_windows/explorer/folder_files.h"

#include "core/widgets/application/icons.h"

#include <QDateTime>
#include <QDir>

namespace quimbel {

FolderFiles::FolderFiles(const BlockFiles& blocks) : EntryList("ShellLV"), blocks_(blocks)
{
    setResizeMode(Adjust);
}

void FolderFiles::open(const QString& folder)
{
    entries_ = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                          QDir::Name | QDir::IgnoreCase);
    fill();
}

// An empty folder yields a default QFileInfo, which is no file, so the answer is zvNone, as it is
// when a subfolder sorts first.
TObjetZV FolderFiles::TypeDuDossier() const
{
    const QFileInfo first = entries_.value(0);
    return first.isFile() ? kindOfFile(first.fileName(), blocks_) : TObjetZV::zvNone;
}

void FolderFiles::setViewStyle(int style)
{
    constexpr int styleCount = 4;
    // The remainder wraps the count: 4 gives 0, the large icons.
    style_ = Style(std::abs(style % styleCount));
    const bool large = style_ == Style::LargeIcons;
    setViewMode(large ? IconMode : ListMode);
    setMovement(Static);
    setFlow(large || style_ == Style::SmallIcons ? LeftToRight : TopToBottom);
    // Wrapping follows the flow just set, and the grid and uniform sizes below read it back, so
    // the order matters.
    setWrapping(flow() == LeftToRight);
    setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    setGridSize(large ? QSize(76, 58) : isWrapping() ? QSize(116, 22) : QSize());
    setUniformItemSizes(!isWrapping());
    setDragEnabled(true); // A static layout turns it off.
    fill();
}

void FolderFiles::fill()
{
    const std::map<TObjetZV, QIcon> icons = {{TObjetZV::zvSymbole, icon("symbol-pin")},
                                             {TObjetZV::zvBloc, icon("block-open")},
                                             {TObjetZV::zvImage, icon("insert-image")}};
    clear();
    for (const QFileInfo& entry : entries_) {
        const TObjetZV kind = kindOfFile(entry.fileName(), blocks_);
        if (kind == TObjetZV::zvNone || !entry.isFile())
            continue;
        QString text = entry.fileName();
        if (style_ == Style::Details) {
            text += "   " + locale().formattedDataSize(entry.size(), 0) + "   " +
                    locale().toString(entry.lastModified().date(), QLocale::ShortFormat);
        }
        // at() throws for a kind without an icon in the map; zvNone has been skipped above.
        addEntry(text, entry.filePath(), icons.at(kind));
    }
}

} // namespace quimbel
