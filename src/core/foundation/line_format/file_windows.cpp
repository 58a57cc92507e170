#include "core/foundation/line_format/file_windows.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

#include <algorithm>

namespace quimbel {

namespace {

qint64 modifiedOf(const QFile& file)
{
    return QFileInfo(file).lastModified().toMSecsSinceEpoch();
}

} // namespace

FileWindows::FileWindows(const QString& path, qsizetype windowSize)
    : file_(std::make_unique<QFile>(path)), windowSize_(windowSize)
{
    openForReading(*file_);
    size_ = file_->size();
    modified_ = modifiedOf(*file_);
}

QByteArrayView FileWindows::bytes(qsizetype start, qsizetype length) const
{
    length = std::min(length, size_ - start);
    const Window& window = windowFor(start, length);
    return QByteArrayView(window.bytes).sliced(start - window.start);
}

FileWindows::Window& FileWindows::windowFor(qsizetype start, qsizetype length) const
{
    const auto holds = [&](const Window& window) {
        return start >= window.start && start + length <= window.start + window.bytes.size();
    };
    ++uses_;
    if (const auto found = std::ranges::find_if(windows_, holds); found != windows_.end()) {
        found->lastUse = uses_;
        return *found;
    }
    Window& oldest = *std::ranges::min_element(windows_, {}, &Window::lastUse);
    fill(oldest, start, std::max(length, windowSize_));
    oldest.lastUse = uses_;
    return oldest;
}

void FileWindows::fill(Window& window, qsizetype start, qsizetype length) const
{
    const QString path = file_->fileName();
    length = std::min(length, size_ - start);
    window.start = start;
    window.bytes.resize(length);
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
