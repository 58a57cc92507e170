#pragma once

#include <QByteArray>
#include <QStringList>

namespace quimbel::fuzz {

/// Writes the bytes to a new file of this process's own folder, and removes it when destroyed.
class ScratchFile {
public:
    ScratchFile(const QByteArray& bytes, QStringView extension);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const QString& path() const { return path_; }
    /// Another name beside it, for what is saved. It is removed too.
    QString sibling(QStringView extension);

private:
    QString path_;
    QStringList siblings_;
};

} // namespace quimbel::fuzz
