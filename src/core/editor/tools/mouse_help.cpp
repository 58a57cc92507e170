#include "core/editor/tools/mouse_help.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

QString MouseHelp::text() const
{
    const auto part = [](const QString& lead, const QString& text) {
        return text.isEmpty() ? QString() : lead + text;
    };
    return part(tr("BG: "), left) + part(tr(" | BD: "), right) + part(tr(" | ESC: "), escape) +
           part(" | ", extra);
}

} // namespace quimbel
