/*
 * Resets the bars before asking whether to quit, so the reset stands even if the user declines or
 * the frame refuses to close.
 */
#include "core/editor/frame/bar_reset.h"

#include "core/editor/frame/tool_bars.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QWidget>

namespace quimbel {

void resetBarLayout(QWidget& frame, ToolBars& bars)
{
    bars.reset();
    if (confirm(tr("Pour initialiser les palettes, \rIl faut relancer le logiciel.\r\r"
                   "Voulez vous quitter maintenant ?")))
        frame.close();
}

} // namespace quimbel
