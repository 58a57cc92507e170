#include "core/formats/cad/dxf/dxf_file_writer.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"

namespace quimbel::cad {

DxfFileWriter::DxfFileWriter(const QString& path, const DxfOptions& options)
    : path_(path), writer_(options, blocks_, entities_)
{
    // Beside the file, on its disk: a temporary folder may be short of room, or in memory.
    openSpool(blocks_);
    openSpool(entities_);
}

void DxfFileWriter::openSpool(QTemporaryFile& spool)
{
    spool.setFileTemplate(path_ + ".XXXXXX");
    if (!spool.open())
        throw cannotSave(path_, spool.errorString());
}

void DxfFileWriter::add(const Drawing& part)
{
    if (!writer_.add(part)) {
        const QFile& failed = blocks_.error() != QFile::NoError ? blocks_ : entities_;
        throw cannotSave(path_, failed.errorString());
    }
}

void DxfFileWriter::finish()
{
    writeFileAtomically(path_, [this](QIODevice& file) { return writer_.finish(file); });
}

} // namespace quimbel::cad
