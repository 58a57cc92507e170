#include "core/editor/tools/mouse_help.h"

#include "core/foundation/text/translate.h"

#include <QStringList>

namespace quimbel {

QString MouseHelp::text() const
{
    QStringList parts;
    const auto add = [&parts](const QString& lead, const QString& text) {
        if (!text.isEmpty())
            parts << lead + text;
    };
    add(tr("BG: "), left);
    add(tr("BD: "), right);
    add(tr("ESC: "), escape);
    add({}, extra);
    // A help without a left button's part starts with the right one's, not with a bar.
    return parts.join(" | ");
}

} // namespace quimbel
