#pragma once

#include "core/editor/host/editor_host.h"

namespace quimbel {

/// Asks "`operation` ?" if the options say so.
bool ConfirmerSuppression(const EditorHost& host, const QString& operation);

/// Takes one object out of its list, once confirmed, as an undo step named `operation`.
template <typename List>
void deleteFromList(EditorHost& host, const QString& operation, const List& list,
                    const typename List::value_type& object)
{
    if (!ConfirmerSuppression(host, operation))
        return;
    Edit edit(host, operation);
    edit.change(list).remove(&object);
    edit.commit();
}

} // namespace quimbel
