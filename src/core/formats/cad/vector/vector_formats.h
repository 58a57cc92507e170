#pragma once

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/vector/sheet.h"

#include <memory>

class QIODevice;

/// The formats that are written from a flattened drawing, at their true size on paper.
namespace quimbel::cad {

/// One page for each of `layoutsToPrint`.
QByteArray writePdf(const Drawing& drawing, const QString& creator);
QByteArray writeSvg(const Sheet& sheet);
/// HP-GL/2. Pictures are reduced to their frames.
QByteArray writePlt(const Sheet& sheet);
/// Version 1, binary encoding.
QByteArray writeCgm(const Sheet& sheet);
/// With the header that gives its size.
QByteArray writeWmf(const Sheet& sheet);
QByteArray writeEmf(const Sheet& sheet);

/// Writes one page into a file as its figures come, so that they need not all lie in memory:
/// `begin` with the first sheet, which gives the paper, `add` for it and for each later sheet on
/// the same paper, then `end`. A failed write shows in the file's error.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;

    virtual void begin(const Sheet& first) = 0;
    virtual void add(const Sheet& sheet) = 0;
    virtual void end() = 0;
};

/// PLT, CGM or SVG, each the same page as the functions above write.
std::unique_ptr<SheetWriter> sheetWriter(Format format, QIODevice& file);

} // namespace quimbel::cad
