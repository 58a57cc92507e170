#pragma once

#include "core/foundation/files/background_file_writer.h"
#include "core/foundation/journal/journal_errors.h"

namespace quimbel {

/// The files of an export, written behind it one at a time while it makes the next. A failure
/// comes out as if each file had been written in its turn: the report forgets what it took after
/// the file was handed over, and the files after it are never written.
class ExportFiles {
public:
    /// Throws the failure of the file in hand, if it has one, instead of starting on this one.
    void write(QString path, QByteArray bytes);
    /// Waits for the file in hand, and throws its failure.
    void settle();

private:
    BackgroundFileWriter writer_;
    JournalMark handedOver_;
};

} // namespace quimbel
