/*
 * Packs files into a zip archive in a temporary folder of this run, and unpacks an archive below a
 * given folder. Packing goes from a source name to the archive's path, then to distinct entry
 * names and the encoded bytes; an Error on the way becomes a message and a false result. Unpacking
 * decodes the stored names, checks them all, then writes. Check and writing decode a name with the
 * same function, so the name that was checked is the name that is written.
 */
#include "core/formats/zip/zip_files.h"

#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace quimbel {

namespace {

/// Bytes 0x80 to 0xFF of code page 437.
constexpr char16_t upperCodePage437[] = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕"
                                        u"╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐"
                                        u"▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
// 128 characters and the closing null: decodeCodePage437 indexes from 0 to 127, and a character
// lost from the table would shift those after it.
static_assert(std::size(upperCodePage437) == 129);

QString decodeCodePage437(const QByteArray& bytes)
{
    constexpr unsigned firstUpper = 0x80;
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, byte 0x82 would be negative and pass as below 0x80. As unsigned it
        // is 130, and 130 - 128 = 2 picks "é".
        const auto code = static_cast<unsigned char>(byte);
        text += code < firstUpper ? QChar(code) : QChar(upperCodePage437[code - firstUpper]);
    }
    return text;
}

QString archivePath(const QString& named)
{
    // Drops only the last suffix: "plans/a.tar.gz" gives "a.tar.zip", and "a.pdf" and "a.txt"
    // share "a.zip".
    return DossierZip() + QFileInfo(named).completeBaseName() + ".zip";
}

bool zipOrWarn(const QString& archive, const QStringList& files)
{
    try {
        writeZipArchive(archive, files, zipEntryNames(files));
        return true;
    } catch (const Error&) {
        AfficherMessage(archive + ":\r" + tr("Erreur lors de la création du fichier ZIP"));
        return false;
    }
}

bool isUnsafeName(const QString& name)
{
    // QDir::filePath returns an absolute name unchanged, so extractZip would leave its folder on
    // one.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return true;
    // Whole parts are compared: "a/../b" is refused, "a..b" is not.
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    return parts.contains("..");
}

} // namespace

QString DossierZip()
{
    static QTemporaryDir folder(QDir::tempPath() + "/quimbel-zip-XXXXXX");
    return folder.isValid() ? QDir(folder.path()).absolutePath() + '/' : QString();
}

QStringList zipEntryNames(const QStringList& files)
{
    QStringList names;
    QHash<QString, int> uses; // By the folded name, as archivers on case-blind systems see it.
    for (const QString& file : files) {
        const QFileInfo info(file);
        QString name = info.fileName();
        // Numbered names are tested too: after "logo.png" and "logo (2).png", "LOGO.png" becomes
        // "LOGO (3).png".
        for (int number = 2; uses.contains(name.toCaseFolded()); ++number) {
            const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
            name = info.completeBaseName() + QString(" (%1)").arg(number) + suffix;
        }
        uses.insert(name.toCaseFolded(), 1);
        names << name;
    }
    return names;
}

void writeZipArchive(const QString& archive, const QStringList& files, const QStringList& names)
{
    QFile::remove(archive);
    // Every file is held in memory until the archive is encoded. `names` needs at least as many
    // items as `files`, matched by index.
    std::vector<ZipEntry> entries;
    for (int index = 0; index < files.size(); ++index)
        entries.push_back({names.at(index).toUtf8(), readFile(files[index]), true});
    writeFileAtomically(archive, encodeZip(entries));
}

bool ZipperFichier(const QString& source, QString& archive)
{
    archive = archivePath(source);
    return zipOrWarn(archive, {source});
}

bool ZipperListeFichiers(const QString& name, const QStringList& files, QString& archive)
{
    archive = archivePath(name);
    return zipOrWarn(archive, files);
}

QString NomEntreeZip(bool utf8, const QByteArray& storedName)
{
    return utf8 ? QString::fromUtf8(storedName) : decodeCodePage437(storedName);
}

bool isSafeZipEntry(const ZipEntryInfo& entry)
{
    return !entry.link && !isUnsafeName(NomEntreeZip(entry.utf8, entry.storedName));
}

void extractZip(const ZipReader& archive, const QString& folder, const QString& caption)
{
    const std::vector<ZipEntryInfo> entries = archive.entries();
    for (const ZipEntryInfo& entry : entries) {
        if (!isSafeZipEntry(entry)) {
            throw Error(tr("L'archive contient un nom de fichier refusé: %1")
                            .arg(NomEntreeZip(entry.utf8, entry.storedName)));
        }
    }
    const QDir root(folder);
    const int total = int(entries.size());
    std::optional<Progress> progress;
    if (!caption.isEmpty())
        progress.emplace(caption, total);
    for (int index = 0; index < total; ++index) {
        if (progress) {
            progress->Inc();
            progress->SetTextAction(tr("Fichier %1 / %2").arg(index + 1).arg(total));
        }
        const QString name = NomEntreeZip(entries[index].utf8, entries[index].storedName);
        const QString path = root.filePath(name);
        if (entries[index].folder) {
            root.mkpath(name);
            continue;
        }
        // An archive may hold "a/b.txt" without an entry for "a", or list that folder later.
        root.mkpath(QFileInfo(name).path());
        writeFileAtomically(path, archive.read(index));
    }
}

} // namespace quimbel
