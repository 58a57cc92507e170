/*
 * Serves byte ranges of an open file from a few cached windows per thread. bytes() cuts the
 * request to the file's size, gets the calling thread's set of windows, then takes a window that
 * holds the whole range or refills the least recently used one. The sets hang in a list that is
 * shared under the mutex, as is the file itself; the contents of a set are touched by its own
 * thread. Size and modification time, noted at opening, are compared again before each refill.
 */
#include "core/foundation/line_format/file_windows.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <span>

namespace quimbel {

namespace {

qint64 modifiedOf(const QFile& file)
{
    return QFileInfo(file).lastModified().toMSecsSinceEpoch();
}

std::uint64_t nextSerial()
{
    // The first serial given out is 1, so the 0 of a fresh LastUsed matches no instance.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// The windows that this thread used last, and whose they are: nearly every call comes from the
/// thread that called last, and finds its windows without taking the lock.
struct LastUsed {
    std::uint64_t serial = 0;
    void* windows = nullptr;
};

thread_local LastUsed lastUsed;

} // namespace

FileWindows::FileWindows(const QString& path, qsizetype windowSize)
    : file_(std::make_unique<QFile>(path)), windowSize_(windowSize), serial_(nextSerial()),
      opener_(std::this_thread::get_id())
{
    openForReading(*file_);
    size_ = file_->size();
    modified_ = modifiedOf(*file_);
}

FileWindows::~FileWindows() = default;

QByteArrayView FileWindows::bytes(qsizetype start, qsizetype length) const
{
    // `start` must lie within the file or at its end, where the length falls to zero.
    length = std::min(length, size_ - start);
    const Window& window = windowFor(start, length);
    // The view runs to the end of the window, often past `length`, so a scan can go on without
    // another call.
    return QByteArrayView(window.bytes).sliced(start - window.start);
}

FileWindows::ThreadWindows& FileWindows::windowsOfThisThread() const
{
    if (lastUsed.serial == serial_)
        return *static_cast<ThreadWindows*>(lastUsed.windows);
    const std::thread::id thread = std::this_thread::get_id();
    const std::scoped_lock lock(mutex_);
    auto found =
        std::ranges::find(byThread_, thread, [](const auto& held) { return held->thread; });
    if (found == byThread_.end()) {
        const bool opener = thread == opener_;
        // Held by pointer, so that the address noted in `lastUsed` survives the growth of the
        // vector.
        byThread_.push_back(std::make_unique<ThreadWindows>(ThreadWindows{
            .thread = thread,
            .usable = opener ? windowCount : otherThreadWindowCount,
            .windowSize = opener ? windowSize_ : std::min(windowSize_, otherThreadWindowSize)}));
        found = std::prev(byThread_.end());
    }
    lastUsed = {serial_, found->get()};
    return **found;
}

FileWindows::Window& FileWindows::windowFor(qsizetype start, qsizetype length) const
{
    ThreadWindows& own = windowsOfThisThread();
    const auto holds = [&](const Window& window) {
        return start >= window.start && start + length <= window.start + window.bytes.size();
    };
    const auto usable = std::span(own.windows).first(std::size_t(own.usable));
    ++own.uses;
    if (const auto found = std::ranges::find_if(usable, holds); found != usable.end()) {
        found->lastUse = own.uses;
        return *found;
    }
    // A window never filled has a lastUse of 0, below any use counted so far, so empty windows are
    // taken before a filled one is given up.
    Window& oldest = *std::ranges::min_element(usable, {}, &Window::lastUse);
    fill(oldest, start, std::max(length, own.windowSize));
    oldest.lastUse = own.uses;
    return oldest;
}

void FileWindows::fill(Window& window, qsizetype start, qsizetype length) const
{
    const QString path = file_->fileName();
    length = std::min(length, size_ - start);
    window.start = start;
    window.bytes.resize(length);
    // One lock spans the check, the seek and the read: the file has a single position, which
    // another thread's seek would move.
    const std::scoped_lock lock(mutex_);
    // The lines were found in what the file held when it was opened.
    if (file_->size() != size_ || modifiedOf(*file_) != modified_) {
        window.bytes.clear();
        throw Error(tr("Le fichier \"%1\" a changé pendant sa lecture.").arg(path));
    }
    if (!file_->seek(start) || file_->read(window.bytes.data(), length) != length) {
        window.bytes.clear();
        throw Error(tr("Impossible de lire le fichier \"%1\". %2").arg(path, file_->errorString()));
    }
}

} // namespace quimbel
