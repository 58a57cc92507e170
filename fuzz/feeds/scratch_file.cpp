#include "feeds/scratch_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace quimbel::fuzz {

namespace {

QString folder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

/// Readers that cache by name and date must see each input as a new file.
QString freshName(QStringView extension)
{
    static int count = 0;
    return folder() + "/input" + QString::number(++count) + extension.toString();
}

} // namespace

ScratchFile::ScratchFile(const QByteArray& bytes, QStringView extension)
    : path_(freshName(extension))
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path_));
}

ScratchFile::~ScratchFile()
{
    QFile::remove(path_);
    for (const QString& sibling : siblings_)
        QFile::remove(sibling);
}

QString ScratchFile::sibling(QStringView extension)
{
    siblings_ << path_ + ".saved" + extension.toString();
    return siblings_.last();
}

} // namespace quimbel::fuzz
