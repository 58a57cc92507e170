#pragma once

#include "core/editor/online/info_dialog.h"
#include "core/widgets/program_window/program_window.h"

namespace quimbel {

/// The suite's own "A propos" and "Vidéo" for a small program's window: the information dialog
/// of the running program for `family`, and the video of (`videoTopic`, `videoPart`). The
/// program's options come in `options`.
ProgramWindowActions programWindowActions(QWidget* window, const TSetTypeCAO& family,
                                          int videoTopic, int videoPart,
                                          std::function<void()> options = {});

} // namespace quimbel
