#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A file that a document names (a background, a picture, a linked workbook or base) comes from
// whoever wrote the document. It is opened only when it is a regular file, so that a device, a
// pipe or a folder is "not found" and never a read that does not end, and it is read up to a bound.

namespace quimbel {

/// Larger than any drawing or workbook that a folio can hold.
inline constexpr qint64 namedFileLimit = qint64(512) << 20;

/// A regular file, or a link to one.
bool isRegularFile(const QString& path);

/// Opens `file` for reading when it is a regular file; false otherwise.
bool openNamedFile(QFile& file);

/// The whole file. Throws an Error that names it when it is not a regular file or when it holds
/// more than `limit` bytes.
QByteArray readNamedFile(const QString& path, qint64 limit = namedFileLimit);

} // namespace quimbel
