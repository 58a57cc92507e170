/*
 * Declines to edit links, leaving the owners and pending edits untouched.
 */
#include "core/editor/workbooks/cell_link_editing.h"

namespace quimbel {

bool CellLinkEditing::run(QWidget*, const LinkOwners&, std::unique_ptr<PendingLinkEdits>&)
{
    return false;
}

} // namespace quimbel
