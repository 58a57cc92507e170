#include "core/formats/workbook/zipped/zip_archive.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace quimbel {

ZipReader::ZipReader(QByteArray bytes) : bytes_(std::move(bytes)), archive_(nullptr, zip_discard)
{
    zip_source_t* source = zip_source_buffer_create(bytes_.constData(), bytes_.size(), 0, nullptr);
    if (source)
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        zip_source_free(source);
        throw Error(tr("Le fichier est endommagé ou d'un autre format"));
    }
}

bool ZipReader::contains(const QString& entry) const
{
    return zip_name_locate(archive_.get(), entry.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

QByteArray ZipReader::read(const QString& entry) const
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(archive_.get(), entry.toUtf8().constData(), ZIP_FL_NOCASE), zip_fclose);
    if (!file)
        throw Error(tr("La partie %1 est absente").arg(entry));

    // The size that the archive announces is not to be trusted.
    constexpr qsizetype largestEntry = 256 << 20;
    QByteArray contents;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0 || contents.size() > largestEntry)
            throw Error(tr("La partie %1 est endommagée ou trop grande").arg(entry));
        contents.append(chunk.constData(), count);
    }
    return contents;
}

QByteArray encodeZip(const std::vector<ZipEntry>& entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    std::unique_ptr<zip, void (*)(zip*)> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, nullptr), zip_discard);
    if (!archive)
        throw Error(tr("Le dossier temporaire est inaccessible"));

    for (const auto& [name, contents, compressed] : entries) {
        zip_source_t* source =
            zip_source_buffer(archive.get(), contents.constData(), contents.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.constData(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            throw Error(zip_strerror(archive.get()));
        }
        constexpr int fastLevel = 3;
        zip_set_file_compression(archive.get(), index, compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 compressed ? fastLevel : 0);
    }
    if (zip_close(archive.get()) != 0)
        throw Error(zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
    return readFile(path);
}

} // namespace quimbel
