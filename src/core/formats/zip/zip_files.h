#pragma once

#include <QStringList>

// Archives of files for others to read: the support team, a mail's reader, a colleague.

namespace quimbel {

struct ZipEntryInfo;
class ZipReader;

/// A folder of this run of the program, for the archives that it builds and sends; only its user
/// may read it, and it is removed when the program ends. Ends with a separator; empty when the
/// system gives no temporary folder.
QString DossierZip();

/// Each file's name without its folder; a name already given is told apart by a number, so that
/// "a/logo.png" and "b/logo.png" become "logo.png" and "logo (2).png".
QStringList zipEntryNames(const QStringList& files);

/// Replaces the archive by one that holds each file, compressed, under its name. A file that
/// cannot be read, or an archive that cannot be written, is an Error; the old archive is then
/// gone, but no half archive is left in its place.
void writeZipArchive(const QString& archive, const QStringList& files, const QStringList& names);

/// An archive of the file in `DossierZip`, named after it. `archive` is set before anything is
/// written; a failure is told to the user.
bool ZipperFichier(const QString& source, QString& archive);
/// The same with every file of the list, the archive named after `name`.
bool ZipperListeFichiers(const QString& name, const QStringList& files, QString& archive);

/// An entry's stored name: UTF-8 when the archive says so, else code page 437, the format's own.
QString NomEntreeZip(bool utf8, const QByteArray& storedName);

/// Whether the entry may be written below a folder: no link, no absolute path, no "..", no
/// backslash, no drive.
bool isSafeZipEntry(const ZipEntryInfo& entry);
/// Writes every entry below the folder. An unsafe entry refuses the whole archive before anything
/// is written; a failure is an Error. With a caption, the wait window counts the entries.
void extractZip(const ZipReader& archive, const QString& folder, const QString& caption = {});

} // namespace quimbel
