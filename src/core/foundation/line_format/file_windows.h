#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <memory>

namespace quimbel {

/// The bytes of a file that is open for reading, read a window at a time, so that a large file
/// never stands whole in memory. A few windows are kept, for readers that go back and forth.
class FileWindows {
public:
    /// Large enough that a file is read in few calls, small enough to weigh nothing beside its
    /// lines.
    static constexpr qsizetype usualWindowSize = 4 << 20;

    /// Throws an Error that names the file.
    explicit FileWindows(const QString& path, qsizetype windowSize = usualWindowSize);

    qsizetype size() const { return size_; }

    /// The bytes from `start` on, at least `length` of them unless the file ends before; valid
    /// until the next call. Throws an Error when the file has changed since it was opened.
    QByteArrayView bytes(qsizetype start, qsizetype length) const;

private:
    static constexpr int windowCount = 4;
    struct Window {
        qsizetype start = 0;
        QByteArray bytes;
        unsigned lastUse = 0;
    };

    Window& windowFor(qsizetype start, qsizetype length) const;
    void fill(Window& window, qsizetype start, qsizetype length) const;

    std::unique_ptr<QFile> file_;
    qsizetype windowSize_;
    qsizetype size_ = 0;
    qint64 modified_ = 0;
    mutable std::array<Window, windowCount> windows_;
    mutable unsigned uses_ = 0;
};

} // namespace quimbel
