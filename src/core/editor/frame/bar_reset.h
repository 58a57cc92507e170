#pragma once

class QWidget;

namespace quimbel {

class ToolBars;

/// The bars start again from their first layout at the next start; the user may quit now, which
/// closes `frame`.
void resetBarLayout(QWidget& frame, ToolBars& bars);

} // namespace quimbel
