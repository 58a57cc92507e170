#pragma once

#include <QStringList>

#include <map>

namespace quimbel::tessup {

/// What a DXF file holds, as ezdxf reads it after its audit.
struct Contents {
    QStringList layers;
    QStringList blocks;
    std::map<QString, QStringList> tags;   ///< Of each block.
    std::map<QString, QString> insertedIn; ///< The block that inserts each one, "*" for the model.
};

bool haveEzdxf();

/// Fails the test when the audit finds an error.
Contents contentsOf(const QString& dxf);

} // namespace quimbel::tessup
