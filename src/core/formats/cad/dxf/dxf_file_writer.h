#pragma once

#include "core/formats/cad/drawing_file_writer.h"
#include "core/formats/cad/dxf/dxf_writer.h"

#include <QTemporaryFile>

namespace quimbel::cad {

/// A DXF file written in parts, as they are made, through two spools beside it. The file takes
/// the place of the old one only when whole; until then, and after a failure, it is untouched.
/// Each function throws an Error that names the file.
class DxfFileWriter : public DrawingFileWriter {
public:
    DxfFileWriter(const QString& path, const DxfOptions& options);

    /// What a part brings is said by `DxfWriter::add`.
    void add(const Drawing& part) override;
    void finish() override;

private:
    void openSpool(QTemporaryFile& spool);

    QString path_;
    QTemporaryFile blocks_, entities_;
    DxfWriter writer_;
};

} // namespace quimbel::cad
