#include "core/formats/cad/drawing_file_writer.h"

#include "core/formats/cad/dwg_converter.h"
#include "core/formats/cad/dxf/dxf_file_writer.h"
#include "core/formats/cad/vector/pdf_page_writer.h"
#include "core/formats/pdf/pdf_finishing.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"

#include <QSaveFile>
#include <QTemporaryFile>

#include <functional>
#include <optional>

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

/// The sheets of the parts: the first part's first layout to print gives the paper, and the same
/// layout of each later part goes on it.
class PartSheets {
public:
    using Take = std::function<void(const Sheet& sheet, bool first)>;

    void next(const Drawing& part, const Take& take)
    {
        Flattener flattener(part);
        if (!first_) {
            const Layout* layout = layoutsToPrint(part).front();
            layout_ = size_t(layout - part.layouts.data());
            first_.emplace(flattener, part, *layout);
            take(*first_, true);
            // Only its paper is kept.
            first_->flat = {};
        } else if (layout_ < part.layouts.size()) {
            take(Sheet(flattener, part.layouts[layout_], *first_), false);
        }
    }

    bool begun() const { return first_.has_value(); }

private:
    std::optional<Sheet> first_;
    size_t layout_ = 0;
};

/// A page flattened a part at a time, into a file that takes the place of the old one at the end.
class SheetFileWriter : public DrawingFileWriter {
public:
    SheetFileWriter(const QString& path, Format format) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly))
            throw cannotSave(path, file_.errorString());
        writer_ = sheetWriter(format, file_);
    }

    void add(const Drawing& part) override
    {
        sheets_.next(part, [this](const Sheet& sheet, bool first) {
            if (first)
                writer_->begin(sheet);
            writer_->add(sheet);
        });
        // What the writer made goes to the disk, not into a buffer that grows.
        if (!file_.flush())
            throw cannotSave(file_.fileName(), file_.errorString());
    }

    void finish() override
    {
        if (!sheets_.begun())
            add(Drawing());
        writer_->end();
        // Qt 6.4 commits even when its last flush fails, so flush here.
        if (!file_.flush() || !file_.commit())
            throw cannotSave(file_.fileName(), file_.errorString());
    }

private:
    QSaveFile file_;
    std::unique_ptr<SheetWriter> writer_;
    PartSheets sheets_;
};

/// A page for each part, in a file beside the target, which makes them one page at the end: the
/// PDF engine would keep a page in memory until it ends.
class PdfFileWriter : public DrawingFileWriter {
public:
    PdfFileWriter(const QString& path, const QString& creator) : path_(path)
    {
        painted_.setFileTemplate(path + ".XXXXXX");
        if (!painted_.open())
            throw cannotSave(path, painted_.errorString());
        pages_.emplace(painted_, creator);
    }

    void add(const Drawing& part) override
    {
        sheets_.next(part, [this](const Sheet& sheet, bool first) {
            if (first)
                pages_->begin(sheet);
            else
                pages_->newPage(sheet);
            pages_->add(sheet);
        });
        if (!painted_.flush())
            throw cannotSave(path_, painted_.errorString());
    }

    void finish() override
    {
        if (!sheets_.begun())
            add(Drawing());
        pages_->end();
        if (!painted_.flush())
            throw cannotSave(path_, painted_.errorString());
        writeFileAtomically(
            path_, [this](QIODevice& file) { return stackPdfPages(painted_.fileName(), file); });
    }

private:
    QString path_;
    QTemporaryFile painted_;
    std::optional<PdfPageWriter> pages_;
    PartSheets sheets_;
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
    case Format::Pdf:
        return std::make_unique<PdfFileWriter>(path, options.application);
    case Format::Plt:
    case Format::Cgm:
    case Format::Svg:
        return std::make_unique<SheetFileWriter>(path, format);
    case Format::Wmf:
    case Format::Emf:
        break;
    }
    Q_UNREACHABLE();
}

} // namespace quimbel::cad
