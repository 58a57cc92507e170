#pragma once

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/dxf/entity_writer.h"

#include <optional>

class QIODevice;

namespace quimbel::cad {

/// Writes a DXF file whose drawing comes in parts. Each part's blocks and entities are written
/// as it is added, into two spools, so that only one part need lie in memory; the header and the
/// tables, which need every part, are written at the end, before the spooled sections.
///
/// A part brings the blocks that its inserts use, and the layers, line types and text styles
/// that its entities name; those already known keep their first definition, and a block name
/// stands for one block in the whole file. The layouts beyond the model and paper spaces, the
/// drawing's units and line type scale come from the first part.
/// R14 has one paper space: further layouts are written as blocks of their name.
class DxfWriter {
public:
    /// The spools are open for writing and reading.
    DxfWriter(const DxfOptions& options, QIODevice& blocks, QIODevice& entities);

    /// Returns false when a spool could not be written.
    bool add(const Drawing& part);
    /// The whole file. Returns false when a write failed.
    bool finish(QIODevice& file);

private:
    /// What the file keeps as a block: a layout, or a block proper.
    struct Space {
        QString name;
        Handle record = 0;
        Handle layoutObject = 0; ///< For a layout.
        QString layoutName{};
        QRectF page{};
    };
    using Entries = std::vector<std::pair<QString, Handle>>;
    using Content = void (DxfWriter::*)();

    bool hasLayouts() const { return out_.since(DxfVersion::R2000); }
    bool spool(QIODevice& device);
    bool copySpool(QIODevice& from, QIODevice& to);

    void start(const Drawing& first);
    void declareNames(const Drawing& part);
    void declareLineType(const LineType& type);
    void declareLayer(const Layer& layer);
    void declareStyle(const TextStyle& style);
    void addExtents(const Drawing& part);
    void writeLayoutBlocks(const Drawing& first);
    void writeBlock(const Space& space, const Block& block, const std::vector<Entity>& entities,
                    bool onPaper = false);
    /// Those of the model and paper spaces, which have a section of their own.
    void writeSpaceEntities(const Drawing& part);

    void section(std::string_view name, Content content);
    void writeHeader();
    void writeClass(std::string_view type, std::string_view name, std::string_view module,
                    int flags);
    void writeClasses();
    void table(std::string_view type, size_t size, Content entries = nullptr);
    GroupWriter& entry(std::string_view subclass, const QString& name, Handle handle = 0);
    void writeTables();
    void writeViewport();
    void writeLineTypes();
    void writeLayers();
    void writeStyles();
    void writeApplications();
    void writeDimensionStyle();
    void writeBlockRecords();
    void dictionary(Handle own, const Entries& entries, std::string_view type = "DICTIONARY");
    void writeObjects();
    void writeImages(Handle owner);
    void writeLayouts(Handle owner);
    void writeLayout(const Space& space, const QString& name, size_t tab, Handle owner);

    const DxfOptions options_;
    QIODevice& blocks_;
    QIODevice& entities_;
    GroupWriter out_;
    DxfNames names_;
    EntityWriter entityWriter_;
    const Handle root_ = out_.newHandle();
    const Handle plotStyle_ = out_.newHandle();
    bool started_ = false;
    bool written_ = true;
    double millimetresPerUnit_ = 1;
    double lineTypeScale_ = 1;
    /// The page of the first part's model space, else the extents of all its entities.
    std::optional<QRectF> extents_;
    bool extentsFromPage_ = false;
    std::vector<LineType> lineTypes_;
    std::vector<Layer> layers_;
    std::vector<TextStyle> styles_;
    std::vector<Space> spaces_;
    Handle table_ = 0;
    std::string_view tableType_;
};

/// The whole file, written from one drawing.
QByteArray writeDxf(const Drawing& drawing, const DxfOptions& options);
/// The same into `file`, with the spools in memory. Returns false when a write failed.
bool writeDxf(const Drawing& drawing, const DxfOptions& options, QIODevice& file);

} // namespace quimbel::cad
