#pragma once

namespace quimbel {

class EditorFrame;

/// For tests that kill a program as it saves (see save_trace.h): once the event loop runs, the
/// frame saves the document that it opened, and the program ends. Does nothing for users.
void saveAndEndWhenTraced(EditorFrame& frame);

} // namespace quimbel
