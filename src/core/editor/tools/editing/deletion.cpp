/*
 * Lets a deletion go ahead at once when the options want no confirmation, else only if the user
 * agrees.
 */
#include "core/editor/tools/editing/deletion.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel {

bool ConfirmerSuppression(const EditorHost& host, const QString& operation)
{
    return !host.options().ConfirmerDelete || confirm(operation + " ?");
}

} // namespace quimbel
