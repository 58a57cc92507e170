#pragma once

#include "core/editor/host/editor_host.h"

namespace quimbel {

/// The folio that the window shows, for its title block and its locks.
inline const TFolio& shownFolioOf(const EditorHost& host)
{
    return host.document().folio(host.activeFolio());
}

inline QString titleBlockMark()
{
    return tr("[ Cartouche ]");
}

/// Moves an object out of whichever of two lists holds it, into the other.
template <typename List>
auto& moveToOtherList(List& one, List& other, const typename List::value_type& object)
{
    const bool inFirst = one.indexOf(&object) >= 0;
    auto& moved = (inFirst ? other : one).push_back(object);
    (inFirst ? one : other).remove(&object);
    return moved;
}

} // namespace quimbel
