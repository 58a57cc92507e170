#pragma once

#include "core/model/document/links/outside_files.h"

namespace quimbel {

/// One file whose links go to another path.
struct LinkChange {
    TTypeObjet kind = TTypeObjet::toAucun;
    QString oldPath;
    QString newPath;
};

/// Re-points the links of each change and tells the journal which objects changed. Background
/// pictures and drawings are listed and left: their rows name files that the user moves apart.
/// Gives the number of changes handled.
int ModifierLiens(FolioDocument& document, const std::vector<LinkChange>& changes);

} // namespace quimbel
