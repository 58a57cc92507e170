#pragma once

#include "core/formats/cad/cad_file.h"

#include <memory>

namespace quimbel::cad {

/// A file written from a drawing that comes in parts, each as it is made, so that only one part
/// need lie in memory. The file takes the place of the old one only when whole; until then, and
/// after a failure, it is untouched and nothing of it is left beside it. Each function throws an
/// Error that names the file.
///
/// What a part brings is said by `DxfWriter::add`. The formats drawn on paper have one page: the
/// first part's first layout to print, whose page is set, and the same layout of each later
/// part, on the same paper.
class DrawingFileWriter {
public:
    virtual ~DrawingFileWriter() = default;

    virtual void add(const Drawing& part) = 0;
    virtual void finish() = 0;
};

/// Of every format but the metafiles, written as `writeDrawing` writes them.
std::unique_ptr<DrawingFileWriter> drawingFileWriter(const QString& path, Format format,
                                                     const DxfOptions& options);

} // namespace quimbel::cad
