/*
 * Chooses the reader or writer of a drawing, by the extension when reading and by the given format
 * when writing. DWG passes through DXF in both directions, with a converter before the reader or
 * after the writer. Writing to a path encodes the drawing in memory first, except for DXF, which
 * is streamed into the file.
 */
#include "core/formats/cad/cad_file.h"

#include "core/formats/cad/dwg_converter.h"
#include "core/formats/cad/dxf/dxf_reader.h"
#include "core/formats/cad/dxf/dxf_writer.h"
#include "core/formats/cad/hpgl/hpgl_reader.h"
#include "core/formats/cad/vector/vector_formats.h"
#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel::cad {

Drawing readDrawing(const QString& path)
{
    // In lower case, so that PLAN.DXF is accepted like plan.dxf.
    const QString extension = QFileInfo(path).suffix().toLower();
    const bool plot = isHpglExtension(extension);
    if (extension != "dxf" && extension != "dwg" && !plot)
        throw Error(
            tr("%1\nCe fichier n'est ni un fichier DXF, ni un fichier DWG, ni un fichier HPGL.")
                .arg(path));

    // Read outside the try: only errors from converting and parsing get the path put before their
    // message below.
    const QByteArray bytes = readNamedFile(path);
    try {
        if (plot)
            return readHpgl(bytes);
        return readDxf(extension == "dwg" ? DwgConverter().toDxf(bytes) : bytes);
    } catch (const Error& error) {
        throw Error(path + '\n' + error.message());
    }
}

QByteArray encodeDrawing(const Drawing& drawing, Format format, const DxfOptions& options)
{
    switch (format) {
    case Format::Dxf:
        return writeDxf(drawing, options);
    case Format::Dwg:
        // Only the application name is passed on. The converter gets a text DXF in the default
        // version, R2018, whatever version and binary flag the caller chose.
        return DwgConverter().toDwg(writeDxf(drawing, {.application = options.application}));
    case Format::Pdf:
        return writePdf(drawing, options.application);
    case Format::Plt:
        return writePlt(firstSheet(drawing));
    case Format::Cgm:
        return writeCgm(firstSheet(drawing));
    case Format::Svg:
        return writeSvg(firstSheet(drawing));
    case Format::Wmf:
        return writeWmf(firstSheet(drawing));
    case Format::Emf:
        return writeEmf(firstSheet(drawing));
    }
    // Each format returns above. A new one needs its own case, as reaching this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

void writeDrawing(const Drawing& drawing, const QString& path, Format format,
                  const DxfOptions& options)
{
    if (format == Format::Dxf) {
        // Straight into the file: a drawing of many folios makes a large one.
        return writeFileAtomically(
            path, [&](QIODevice& file) { return writeDxf(drawing, options, file); });
    }
    writeFileAtomically(path, encodeDrawing(drawing, format, options));
}

} // namespace quimbel::cad
