/*
 * Cuts long texts: 300 characters stay whole, 301 become 300 and an ellipsis.
 */
#include "core/foundation/text/shown_text.h"

namespace quimbel {

QString shownText(const QString& text)
{
    if (text.size() <= shownTextLimit)
        return text;
    return text.left(shownTextLimit) + QChar(u'…');
}

} // namespace quimbel
