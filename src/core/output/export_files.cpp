/*
 * Keeps a single write in hand, settling the previous file before it starts the next.
 */
#include "core/output/export_files.h"

namespace quimbel {

void ExportFiles::write(QString path, QByteArray bytes)
{
    settle();
    writer_.start(std::move(path), std::move(bytes));
    // The mark is taken anew for each file, so a failure removes only the journal entries made
    // since that file was handed over.
    handedOver_ = markJournal();
}

void ExportFiles::settle()
{
    if (const std::exception_ptr failure = writer_.wait()) {
        takeJournalBackTo(handedOver_);
        std::rethrow_exception(failure);
    }
}

} // namespace quimbel
