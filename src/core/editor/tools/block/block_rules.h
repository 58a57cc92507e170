#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quimbel {

class FolioBlock;

/// What the block tools need to know of one program's blocks.
struct BlockRules {
    QString fileFilter;
    QString fileSuffix;
    std::function<QString()> folder;
    std::function<std::unique_ptr<FolioBlock>(const QString& path)> read;

    /// Applies the program's own copy options to a block that is about to be placed.
    std::function<void(FolioBlock&)> prepareForPlacing;
    /// What the block holds, for the question before its deletion.
    std::function<QString(const FolioBlock&)> inventory;
    /// A deletion lists the deleted symbols in the journal.
    bool journalDeletedSymbols = false;
};

} // namespace quimbel
