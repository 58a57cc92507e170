#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct zip;

namespace quimbel {

/// What an archive says of one of its entries.
struct ZipEntryInfo {
    QByteArray storedName; ///< As the archive holds it: see `NomEntreeZip`.
    bool utf8 = false;     ///< The archive says that the name is UTF-8.
    bool folder = false;
    bool link = false; ///< A symbolic link, stored by a Unix archiver.
};

/// Failures are Errors.
class ZipReader {
public:
    explicit ZipReader(QByteArray bytes);

    bool contains(const QString& entry) const;
    QByteArray read(const QString& entry) const;
    /// In the archive's order.
    std::vector<ZipEntryInfo> entries() const;
    QByteArray read(int index) const;

private:
    QByteArray bytes_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

struct ZipEntry {
    QByteArray name;
    QByteArray contents;
    bool compressed = true;
};

QByteArray encodeZip(const std::vector<ZipEntry>& entries);

} // namespace quimbel
