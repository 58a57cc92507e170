#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <future>

namespace quimbel {

/// Writes one file at a time on a thread of its own, so that the caller can make the next file
/// while the disk takes the last. Each file replaces its old one only when whole, as
/// `writeFileAtomically` writes it.
class BackgroundFileWriter {
public:
    BackgroundFileWriter() = default;
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
    /// Waits for the file in hand.
    ~BackgroundFileWriter();

    /// Starts on a file once the one in hand is written. When that one failed, throws its
    /// failure instead, and leaves this one unwritten.
    void start(QString path, QByteArray bytes);
    /// Waits for the file in hand and gives its failure, an Error that names it: null when it
    /// was written, or when there is none.
    std::exception_ptr wait();

private:
    std::future<void> inHand_;
};

} // namespace quimbel
