#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quimbel {

/// The bytes of a file that is open for reading, read a window at a time, so that a large file
/// never stands whole in memory. A few windows are kept, for readers that go back and forth; each
/// thread that reads keeps its own, so that readers on several threads never take each other's.
class FileWindows {
public:
    /// Large enough that a file is read in few calls, small enough to weigh nothing beside its
    /// lines.
    static constexpr qsizetype usualWindowSize = 4 << 20;

    /// Throws an Error that names the file.
    explicit FileWindows(const QString& path, qsizetype windowSize = usualWindowSize);
    FileWindows(const FileWindows&) = delete;
    FileWindows& operator=(const FileWindows&) = delete;
    ~FileWindows();

    qsizetype size() const { return size_; }

    /// The bytes from `start` on, at least `length` of them unless the file ends before; valid
    /// until the calling thread's next call. Throws an Error when the file has changed since it
    /// was opened.
    QByteArrayView bytes(qsizetype start, qsizetype length) const;

private:
    static constexpr int windowCount = 4;
    /// A reader on another thread than the one that opened the file reads its blocks forward,
    /// in windows that weigh little beside the objects that it makes.
    static constexpr int otherThreadWindowCount = 2;
    static constexpr qsizetype otherThreadWindowSize = 1 << 20;
    struct Window {
        qsizetype start = 0;
        QByteArray bytes;
        unsigned lastUse = 0;
    };
    struct ThreadWindows {
        std::thread::id thread;
        std::array<Window, windowCount> windows;
        int usable = windowCount;
        qsizetype windowSize = usualWindowSize;
        unsigned uses = 0;
    };

    ThreadWindows& windowsOfThisThread() const;
    Window& windowFor(qsizetype start, qsizetype length) const;
    void fill(Window& window, qsizetype start, qsizetype length) const;

    std::unique_ptr<QFile> file_;
    qsizetype windowSize_;
    qsizetype size_ = 0;
    qint64 modified_ = 0;
    /// Never that of another instance, so that a thread's note of the last one it read is never
    /// taken for this one.
    std::uint64_t serial_;
    std::thread::id opener_;
    mutable std::mutex mutex_; ///< Over the file and `byThread_`.
    mutable std::vector<std::unique_ptr<ThreadWindows>> byThread_;
};

} // namespace quimbel
