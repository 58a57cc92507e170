/*
 * Runs each write as an asynchronous task; its future keeps the outcome until `wait` collects it,
 * which `start` does before taking the next file.
 */
#include "core/foundation/files/background_file_writer.h"

#include "core/foundation/files/text_file.h"

namespace quimbel {

BackgroundFileWriter::~BackgroundFileWriter()
{
    // Any failure is dropped here: call `wait` beforehand to learn of it.
    wait();
}

void BackgroundFileWriter::start(QString path, QByteArray bytes)
{
    if (const std::exception_ptr failure = wait())
        std::rethrow_exception(failure);
    inHand_ = std::async(std::launch::async, [path = std::move(path), bytes = std::move(bytes)] {
        writeFileAtomically(path, bytes);
    });
}

std::exception_ptr BackgroundFileWriter::wait()
{
    if (!inHand_.valid())
        return nullptr;
    try {
        inHand_.get();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace quimbel
