/*
 * Reads and writes zip archives with libzip, and turns its failures into Errors. A reader opens
 * the archive over bytes that it owns itself; entries are then listed, or unpacked by name or by
 * index, within a size limit. Writing goes through a temporary file, because libzip gathers the
 * entries first and produces the archive only on closing.
 */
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
    // The source refers to these bytes without copying them. They are declared before the archive,
    // and so outlive it.
    zip_source_t* source = zip_source_buffer_create(bytes_.constData(), bytes_.size(), 0, nullptr);
    if (source)
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        // The archive takes over the source only when opening succeeds. After a failure it is
        // still ours to free, and null is accepted.
        zip_source_free(source);
        throw Error(tr("Le fichier est endommagé ou d'un autre format"));
    }
}

bool ZipReader::contains(const QString& entry) const
{
    // Ignores case, as reading by name does, so that both agree on what is present.
    return zip_name_locate(archive_.get(), entry.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

namespace {

using OpenEntry = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

QByteArray readEntry(const OpenEntry& file, const QString& entry)
{
    if (!file)
        throw Error(tr("La partie %1 est absente").arg(entry));

    // The size that the archive announces is not to be trusted.
    constexpr qsizetype largestEntry = 256 << 20;
    QByteArray contents;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        // Counts the bytes really unpacked. The test comes before the append, so the contents can
        // exceed 268,435,456 bytes by one chunk of 65,536 at most.
        if (count < 0 || contents.size() > largestEntry)
            throw Error(tr("La partie %1 est endommagée ou trop grande").arg(entry));
        contents.append(chunk.constData(), count);
    }
    return contents;
}

constexpr int unixHost = 3;
constexpr std::uint32_t unixTypeMask = 0170000;
constexpr std::uint32_t unixLink = 0120000;
bool isLink(zip* archive, zip_uint64_t index)
{
    zip_uint8_t host = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &host, &attributes) != 0)
        return false;
    // A Unix archiver keeps the file mode in the upper 16 bits: a mode of 0120777 masked with
    // 0170000 leaves 0120000, a link. Other hosts give these bits another meaning, so the host is
    // checked first.
    return host == unixHost && ((attributes >> 16) & unixTypeMask) == unixLink;
}

/// Read strictly, a name comes back as stored only when the archive says that it is UTF-8, or
/// when it is plain ASCII, which reads alike either way.
bool hasUtf8Name(zip* archive, zip_uint64_t index)
{
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    const QByteArray stored = raw ? QByteArray(raw) : QByteArray();
    // A name not marked as UTF-8 is converted from code page 437: a stored byte 0x82 comes back as
    // the two bytes of "é", and the comparison fails.
    const char* strict = zip_get_name(archive, index, ZIP_FL_ENC_STRICT);
    return strict && stored == strict;
}

} // namespace

QByteArray ZipReader::read(const QString& entry) const
{
    const OpenEntry file(zip_fopen(archive_.get(), entry.toUtf8().constData(), ZIP_FL_NOCASE),
                         zip_fclose);
    return readEntry(file, entry);
}

// The index is the position in the result of entries().
QByteArray ZipReader::read(int index) const
{
    const OpenEntry file(zip_fopen_index(archive_.get(), zip_uint64_t(index), 0), zip_fclose);
    return readEntry(file, QString::number(index));
}

std::vector<ZipEntryInfo> ZipReader::entries() const
{
    std::vector<ZipEntryInfo> all;
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* raw = zip_get_name(archive_.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW);
        ZipEntryInfo entry{.storedName = raw ? QByteArray(raw) : QByteArray()};
        entry.utf8 = hasUtf8Name(archive_.get(), zip_uint64_t(index));
        entry.folder = entry.storedName.endsWith('/');
        entry.link = isLink(archive_.get(), zip_uint64_t(index));
        // An entry without a readable name is still added, so that positions keep matching the
        // archive's indexes.
        all.push_back(std::move(entry));
    }
    return all;
}

// Entries are stored in the given order. Two of the same name make the addition fail.
QByteArray encodeZip(const std::vector<ZipEntry>& entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    std::unique_ptr<zip, void (*)(zip*)> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, nullptr), zip_discard);
    if (!archive)
        throw Error(tr("Le dossier temporaire est inaccessible"));

    for (const auto& [name, contents, compressed] : entries) {
        // The contents are not copied, and are read only on closing, so the entries must stay
        // alive until then.
        zip_source_t* source =
            zip_source_buffer(archive.get(), contents.constData(), contents.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.constData(), source, 0);
        if (index < 0) {
            // Adding takes over the source only on success.
            zip_source_free(source);
            throw Error(zip_strerror(archive.get()));
        }
        constexpr int fastLevel = 3;
        zip_set_file_compression(archive.get(), index, compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 compressed ? fastLevel : 0);
    }
    // A failed close leaves the archive open, and its owner then discards it.
    if (zip_close(archive.get()) != 0)
        throw Error(zip_strerror(archive.get()));
    std::ignore = archive.release(); // Closing has freed it.
    return readFile(path);
}

} // namespace quimbel
