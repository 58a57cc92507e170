#pragma once

#include <QStringList>

namespace quimbel::ombrix {

struct FootprintCheck {
    /// The footprint folders D1 to D3; only their sub-folders are searched.
    QStringList footprintFolders;
    QString symbolRoot;
    QString symbolFolder;
    /// The symbol files to check, in order; missing ones are skipped.
    QStringList symbols;
    /// Also checks field 4, the footprint of the surface-mounted part.
    bool withSurfaceMount = false;
};

/// Lists the available footprints, then tells in the journal, for each symbol, whether the
/// footprint that it names exists. Returns the footprint names found, in capitals.
QStringList VerifierEmpreintes(const FootprintCheck& check);

/// The names, in capitals and without extension, of the footprint files below a folder.
QStringList footprintNames(const QString& folder);

} // namespace quimbel::ombrix
