#pragma once

#include <QString>

#include <chrono>

namespace quimbel::cad {

/// Runs tools/dwg_converter in a process of its own, so that no DWG file can bring ours down.
/// Throws an Error when the converter is absent, fails or takes too long.
struct DwgConverter {
    QString folder = shippedFolder();
    /// For any file; a large one is given more, since the converter's libraries take a time
    /// that grows faster than the file (500 folios, 77 MB of DXF, take over a minute). A hung
    /// converter is still stopped.
    std::chrono::milliseconds timeLimit = std::chrono::minutes(2);
    std::chrono::milliseconds timePerMegabyte = std::chrono::seconds(2);

    /// The memory likewise: a converter that runs away fails rather than take the machine's.
    qint64 memoryLimit = qint64(2) << 30;
    qint64 memoryPerInputByte = 32;

    std::chrono::milliseconds timeLimitFor(qint64 inputBytes) const;
    qint64 memoryLimitFor(qint64 inputBytes) const;

    QByteArray toDwg(const QByteArray& dxf) const;
    QByteArray toDxf(const QByteArray& dwg) const;
    /// From file to file; the DWG file is replaced only when whole.
    void toDwgFile(const QString& dxfPath, const QString& dwgPath) const;

    static QString shippedFolder();
};

} // namespace quimbel::cad
