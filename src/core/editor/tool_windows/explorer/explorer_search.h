#pragma once

#include "core/editor/library/item_drag.h"

namespace quimbel {

class DialogState;
class FolioBlock;

/// The block files of a program.
struct BlockFiles {
    QString extension;
    QString* folder; ///< The setting that says where they are.
    std::function<std::unique_ptr<FolioBlock>()> makeEmpty;
};

/// By its extension, in any letter case.
TObjetZV kindOfFile(const QString& path, const BlockFiles& blocks);

struct TOptionExplo {
    bool IgnorerCasse = true;
    bool DansNomDossier = false;
    bool DansTexteSymbole = false;
    bool DansTexteBloc = false;
    bool PathNameComplet = false;
    bool Extension = true;

    void read(const DialogState& state);
    void write(DialogState& state) const;
};

/// A search among the files of one kind, in a folder and all below it.
struct ExplorerSearch {
    QString Dossier;
    TObjetZV kind;
    QString text;
    TOptionExplo options;
    const BlockFiles& blocks;

    QStringList candidates() const;
    /// A file that cannot be read has no text.
    bool matches(const QString& path) const;
    QString captionOf(const QString& path) const;
};

} // namespace quimbel
