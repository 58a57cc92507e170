#pragma once

// A test that kills a program while it saves must know where each kill landed. When the
// environment's QUIMBEL_SAVE_TRACE names a file, the program saves the document that it opened
// and ends, and the saver appends a line to that file at each step. Users never set it.

namespace quimbel {

enum class SaveStep {
    Command, ///< The save command starts.
    Writing, ///< The file is about to be written,
    Written, ///< and now holds the new document.
};

bool isSaveTraced();
void traceSave(SaveStep step);

} // namespace quimbel
