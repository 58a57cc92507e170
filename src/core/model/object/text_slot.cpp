/*
 * Looks for a first match before editing, so the result tells whether one was found, even when
 * newText equals it.
 */
#include "core/model/object/text_slot.h"

namespace quimbel {

bool replaceText(QString& text, const QString& oldText, const QString& newText, TReplaceFlags flags)
{
    // An empty oldText would match at position 0.
    if (oldText.isEmpty())
        return false;
    const auto sensitivity = flags.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype first = text.indexOf(oldText, 0, sensitivity);
    if (first < 0)
        return false;
    if (flags.all)
        text.replace(oldText, newText, sensitivity);
    else
        text.replace(first, oldText.size(), newText);
    return true;
}

} // namespace quimbel
