#include "core/formats/cad/drawing_file_writer.h"

#include "core/formats/cad/dwg_converter.h"
#include "core/formats/cad/dxf/dxf_file_writer.h"
#include "core/formats/cad/vector/vector_formats.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"

#include <QSaveFile>
#include <QTemporaryFile>

namespace quimbel::cad {
namespace {

/// Through a DXF file beside it, which the converter reads from the disk.
class DwgFileWriter : public DrawingFileWriter {
public:
    DwgFileWriter(const QString& path, const DxfOptions& options)
        : path_(path), dxfPath_(reservedSpool(path)), dxf_(dxfPath_, options)
    {
    }

    void add(const Drawing& part) override { dxf_.add(part); }

    void finish() override
    {
        dxf_.finish();
        DwgConverter().toDwgFile(dxfPath_, path_);
    }

private:
    /// A free name beside the file, taken by the spool until it is gone.
    QString reservedSpool(const QString& path)
    {
        spool_.setFileTemplate(path + ".XXXXXX.dxf");
        if (!spool_.open())
            throw cannotSave(path, spool_.errorString());
        return spool_.fileName();
    }

    QString path_;
    QTemporaryFile spool_;
    QString dxfPath_;
    DxfFileWriter dxf_;
};

/// A page flattened a part at a time, into a file that takes the place of the old one at the end.
class SheetFileWriter : public DrawingFileWriter {
public:
    SheetFileWriter(const QString& path, Format format, const QString& creator) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly))
            throw cannotSave(path, file_.errorString());
        writer_ = sheetWriter(format, file_, creator);
    }

    void add(const Drawing& part) override
    {
        Flattener flattener(part);
        if (!first_) {
            const std::vector<const Layout*> layouts = layoutsToPrint(part);
            layout_ = size_t(layouts.front() - part.layouts.data());
            first_.emplace(flattener, part, *layouts.front());
            writer_->begin(*first_);
            writer_->add(*first_);
            first_->flat = {};
        } else if (layout_ < part.layouts.size()) {
            writer_->add(Sheet(flattener, part.layouts[layout_], *first_));
        }
        // What the writers made goes to the disk, not into a buffer that grows.
        if (!file_.flush())
            throw cannotSave(file_.fileName(), file_.errorString());
    }

    void finish() override
    {
        if (!first_)
            add(Drawing());
        writer_->end();
        // Qt 6.4 commits even when its last flush fails, so flush here.
        if (!file_.flush() || !file_.commit())
            throw cannotSave(file_.fileName(), file_.errorString());
    }

private:
    QSaveFile file_;
    std::unique_ptr<SheetWriter> writer_;
    std::optional<Sheet> first_; ///< Its paper, once the first part has come.
    size_t layout_ = 0;
};

} // namespace

std::unique_ptr<DrawingFileWriter> drawingFileWriter(const QString& path, Format format,
                                                     const DxfOptions& options)
{
    switch (format) {
    case Format::Dxf:
        return std::make_unique<DxfFileWriter>(path, options);
    case Format::Dwg:
        // The converter reads any version; it is given the one that it reads best.
        return std::make_unique<DwgFileWriter>(path,
                                               DxfOptions{.application = options.application});
    case Format::Plt:
    case Format::Pdf:
    case Format::Cgm:
    case Format::Svg:
        return std::make_unique<SheetFileWriter>(path, format, options.application);
    case Format::Wmf:
    case Format::Emf:
        break;
    }
    Q_UNREACHABLE();
}

} // namespace quimbel::cad
