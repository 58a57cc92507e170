#pragma once

#include "core/formats/cad/drawing.h"

namespace quimbel::cad {

enum class Format { Dxf, Dwg, Plt, Pdf, Cgm, Svg, Wmf, Emf };

/// The numbers are those that settings store.
enum class DxfVersion { R14 = 5, R2000, R2004, R2007, R2010, R2013, R2018 };

struct DxfOptions {
    DxfVersion version = DxfVersion::R2018;
    bool binary = false;
    QString application = "Quimbel"; ///< Registered for extended data.
};

/// A DXF, DWG or HPGL file, by its extension. Throws an Error that names the file.
Drawing readDrawing(const QString& path);

/// DXF and DWG hold every layout, PDF has a page for each one that has entities or a sheet, and
/// the other formats show the first such layout. Throws an Error.
QByteArray encodeDrawing(const Drawing& drawing, Format format, const DxfOptions& options = {});

/// Writes the whole file or nothing.
void writeDrawing(const Drawing& drawing, const QString& path, Format format,
                  const DxfOptions& options = {});

} // namespace quimbel::cad
