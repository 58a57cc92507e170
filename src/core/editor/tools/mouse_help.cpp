#include "core/editor/tools/mouse_help.h"

#include "core/foundation/text/translate.h"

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
    return parts.join(" | ");
}

} // namespace quimbel
