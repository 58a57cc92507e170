#pragma once

namespace quimbel {

/// The list's own object that a constant look-up found, handed out for writing through the list,
/// so that undo and the index see the change. An object of another list is an Error.
template <typename List>
typename List::value_type& writableIn(List& list, const typename List::value_type& object)
{
    return list[list.indexOf(&object)];
}

} // namespace quimbel
