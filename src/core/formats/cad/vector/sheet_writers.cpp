/*
 * Picks the writer for a format and, for a single sheet, runs it through `begin`, `add` and `end`
 * into a buffer in memory.
 */
#include "core/formats/cad/vector/sheet_writers.h"

#include <QBuffer>

namespace quimbel::cad {
namespace {

QByteArray writeSheet(Format format, const Sheet& sheet)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // Declared after `file`, which it writes to and which must outlive it.
    const std::unique_ptr<SheetWriter> writer = sheetWriter(format, file);
    writer->begin(sheet);
    writer->add(sheet);
    writer->end();
    return file.data();
}

} // namespace

std::unique_ptr<SheetWriter> sheetWriter(Format format, QIODevice& file)
{
    switch (format) {
    case Format::Plt:
        return pltWriter(file);
    case Format::Cgm:
        return cgmWriter(file);
    case Format::Svg:
        return svgWriter(file);
    default:
        break;
    }
    // A precondition, not an error path: calling with another format is undefined behaviour.
    Q_UNREACHABLE();
}

QByteArray writeSvg(const Sheet& sheet)
{
    return writeSheet(Format::Svg, sheet);
}

QByteArray writePlt(const Sheet& sheet)
{
    return writeSheet(Format::Plt, sheet);
}

QByteArray writeCgm(const Sheet& sheet)
{
    return writeSheet(Format::Cgm, sheet);
}

} // namespace quimbel::cad
