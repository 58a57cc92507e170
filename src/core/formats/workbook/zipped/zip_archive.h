#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct zip;

namespace quimbel {

/// Failures are Errors.
class ZipReader {
public:
    explicit ZipReader(QByteArray bytes);

    bool contains(const QString& entry) const;
    QByteArray read(const QString& entry) const;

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
