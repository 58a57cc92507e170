#pragma once

#include "core/editor/library/entry_list.h"
#include "core/editor/tool_windows/explorer/explorer_search.h"

#include <QFileInfo>

namespace quimbel {

/// The symbols, blocks and pictures of one folder.
class FolderFiles : public EntryList {
public:
    enum class Style { LargeIcons, SmallIcons, List, Details };

    explicit FolderFiles(const BlockFiles& blocks);

    void open(const QString& folder);
    /// Files of any kind, and folders.
    int entryCount() const { return int(entries_.size()); }
    /// That of its first entry.
    TObjetZV TypeDuDossier() const;

    Style viewStyle() const { return style_; }
    /// Counts round from the last style to the first.
    void setViewStyle(int style);

private:
    void fill();

    const BlockFiles& blocks_;
    QFileInfoList entries_;
    Style style_ = Style::List;
};

} // namespace quimbel
