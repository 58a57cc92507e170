#pragma once

#include <QString>

#include <chrono>

namespace quimbel::cad {

/// Runs tools/dwg_converter in a process of its own, so that no DWG file can bring ours down.
/// Throws an Error when the converter is absent, fails or takes too long.
struct DwgConverter {
    QString folder = shippedFolder();
    std::chrono::milliseconds timeLimit = std::chrono::minutes(2);

    QByteArray toDwg(const QByteArray& dxf) const;
    QByteArray toDxf(const QByteArray& dwg) const;
    /// From file to file; the DWG file is replaced only when whole.
    void toDwgFile(const QString& dxfPath, const QString& dwgPath) const;

    static QString shippedFolder();
};

} // namespace quimbel::cad
