#pragma once

#include <QString>

namespace quimbel {

class TArmoire;

struct CabinetReadOptions {
    bool ShowWaitBar = false;
    bool LireUniquementFolio = false; ///< The version and the folios: for previews.
};

/// A bare name is in the folder of the cabinet templates.
QString cabinetModelPath(const QString& fileName);

/// A cabinet, a template, or a schematic model read for what the two share. A file that is
/// missing, damaged or neither is an Error that names it, and the line; a folio whose block is
/// missing becomes a blank one, and the user is told.
TArmoire readCabinet(const QString& path, const CabinetReadOptions& options = {});
/// Reads `cabinet.FileName`. After a failure the cabinet is as it was.
void LireFichier(TArmoire& cabinet, const CabinetReadOptions& options = {});

/// The lines of the file.
QString cabinetText(const TArmoire& cabinet);
/// Atomic, in the suite's encoding. A failure is an Error that names the file.
void writeCabinet(const TArmoire& cabinet, const QString& path);
/// Writes to `cabinet.FileName`.
void EcrireFichier(const TArmoire& cabinet);

} // namespace quimbel
