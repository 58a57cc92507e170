/*
 * Turns a drawing that comes in parts into one DXF file. `add` writes each part's blocks and
 * entities through the shared `out_` buffer into two spools, while the names, spaces and extents
 * it meets are gathered in members. `finish` writes the sections that need this gathered knowledge
 * and then puts the file together around the spools, so it comes after the last `add`. Handles tie
 * the pieces together: they are drawn from `out_`, often before the record that bears them is
 * written, and are then used as owner or link elsewhere.
 */
#include "core/formats/cad/dxf/dxf_writer.h"

#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/flat/flattener.h"

#include <QBuffer>

namespace quimbel::cad {
namespace {

/// The entities of the first two layouts have a section of their own.
constexpr size_t mainSpaces = 2;
/// What is copied from a spool at a time.
constexpr qint64 copyChunk = 1 << 20;

// An external reference gives 4 even if it holds attribute definitions; otherwise a single
// attribute definition among the entities gives 2, and a plain block gives 0.
int flagsOf(const Block& block)
{
    constexpr int hasAttributes = 2, external = 4;
    if (!block.externalPath.isEmpty())
        return external;
    const bool found = std::ranges::any_of(block.entities, [](const Entity& entity) {
        const auto* text = std::get_if<Text>(&entity.shape);
        return text && text->role == Text::Role::AttributeDefinition;
    });
    return found ? hasAttributes : 0;
}

bool writeAll(QIODevice& device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

// The three built-in line types are declared before any drawing is seen, so they lead the table
// and a drawing's own "Continuous" is passed over as already known. They have no dashes and are
// therefore written as solid lines.
DxfWriter::DxfWriter(const DxfOptions& options, QIODevice& blocks, QIODevice& entities)
    : options_(options), blocks_(blocks), entities_(entities), out_(options),
      entityWriter_(out_, names_)
{
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"})
        declareLineType({name});
}

// Names come first, then blocks, then the entities of the main spaces. Each half goes to its own
// spool before the next one is begun, because both pass through the same buffer.
bool DxfWriter::add(const Drawing& part)
{
    const bool first = !started_;
    if (first)
        start(part);
    else
        declareNames(part);
    addExtents(part);
    // The blocks are named before the layouts, which R14 writes as blocks too.
    std::vector<Space> blocks;
    // The handle taken here becomes the block's record in the BLOCK_RECORD table. It is already
    // needed when the block is written, as the owner of its entities.
    for (const Block& block : part.blocks)
        blocks.push_back({names_.blocks.declare(block.name), out_.newHandle()});
    // Runs before this part's blocks join `spaces_`, so the layouts always hold the lowest
    // indices. With three layouts and two blocks, 0 to 2 are layouts and 3 to 4 are blocks;
    // `writeSpaceEntities` and `writeLayouts` count on this.
    if (first)
        writeLayoutBlocks(part);
    for (size_t i = 0; i < blocks.size(); ++i)
        writeBlock(blocks[i], part.blocks[i], part.blocks[i].entities);
    spaces_.insert(spaces_.end(), blocks.begin(), blocks.end());
    // `spool` stands left of `&&` so that it runs even after an earlier failure and empties the
    // buffer. Otherwise the blocks would end up among the entities. Once false, `written_` stays
    // false.
    written_ = spool(blocks_) && written_;
    writeSpaceEntities(part);
    written_ = spool(entities_) && written_;
    return written_;
}

bool DxfWriter::spool(QIODevice& device)
{
    // This is a view into the buffer, so it has to be written out before `clear`.
    const std::string_view bytes = out_.pending();
    const bool written = writeAll(device, {bytes.data(), qsizetype(bytes.size())});
    out_.clear();
    return written;
}

// Takes what only the first part decides. That part needs at least one layout, whose page, unless
// empty, fixes the extents for the whole file.
void DxfWriter::start(const Drawing& first)
{
    started_ = true;
    millimetresPerUnit_ = first.millimetresPerUnit;
    lineTypeScale_ = first.lineTypeScale;
    extentsFromPage_ = !first.layouts.front().page.isEmpty();
    if (extentsFromPage_)
        extents_ = first.layouts.front().page;

    // Layer "0" and a standard text style go ahead of all others and exist even if the drawing
    // lacks them; the block records written here name layer "0" themselves. As the first
    // definition of a name stays, the drawing's own "0" must be looked up now, not left to
    // `declareNames`.
    const auto zero = std::ranges::find(first.layers, QString("0"), &Layer::name);
    const TextStyle* standard = first.textStyle({});
    for (const LineType& type : first.lineTypes)
        declareLineType(type);
    declareLayer(zero == first.layers.end() ? Layer{"0"} : *zero);
    declareStyle(standard ? *standard : TextStyle{"Standard", "Arial"});
    declareNames(first);
}

// Full definitions go before the bare names that `layerNames` yields. The other way round, a layer
// would be entered with default properties and its real definition then dropped as a duplicate.
void DxfWriter::declareNames(const Drawing& part)
{
    for (const LineType& type : part.lineTypes)
        declareLineType(type);
    for (const Layer& layer : part.layers)
        declareLayer(layer);
    for (const QString& name : part.layerNames())
        declareLayer({name});
    for (const TextStyle& style : part.textStyles)
        declareStyle(style);
}

void DxfWriter::declareLineType(const LineType& type)
{
    if (!names_.lineTypes.find(type.name).isEmpty())
        return;
    // The definition is copied, but under the name that `declare` returned, which is the one the
    // file uses. References must be looked up through `names_`, as `writeLayers` does.
    lineTypes_.push_back(type);
    lineTypes_.back().name = names_.lineTypes.declare(type.name);
}

void DxfWriter::declareLayer(const Layer& layer)
{
    // A nameless layer gets no table entry; nor does a nameless style below.
    if (layer.name.isEmpty() || !names_.layers.find(layer.name).isEmpty())
        return;
    layers_.push_back(layer);
    layers_.back().name = names_.layers.declare(layer.name);
}

void DxfWriter::declareStyle(const TextStyle& style)
{
    if (style.name.isEmpty() || !names_.styles.find(style.name).isEmpty())
        return;
    styles_.push_back(style);
    styles_.back().name = names_.styles.declare(style.name);
}

// A part with an empty model space is skipped, so it can't stretch the extents. Parts covering
// (0,0)-(10,10) and (20,0)-(30,5) give (0,0)-(30,10) together.
void DxfWriter::addExtents(const Drawing& part)
{
    if (extentsFromPage_ || part.model().empty())
        return;
    const QRectF extents = extentsOf(part);
    extents_ = extents_ ? enclosing(*extents_, extents) : extents;
}

void DxfWriter::writeLayoutBlocks(const Drawing& first)
{
    const Layout blankPaper{"Layout1"};
    const std::vector<Entity> none;
    // Runs at least twice, so a drawing with only a model space still gets a blank paper space.
    for (size_t i = 0; i < std::max(first.layouts.size(), mainSpaces); ++i) {
        const Layout& layout = i < first.layouts.size() ? first.layouts[i] : blankPaper;
        QString name = i == 0 ? "*Model_Space" : "*Paper_Space";
        if (i >= mainSpaces) {
            // With layouts, the third and fourth are named "*Paper_Space0" and "*Paper_Space1". In
            // R14 they carry the layout's own name, which goes through the same table as the
            // blocks' names.
            name = hasLayouts() ? name + QString::number(i - mainSpaces)
                                : names_.blocks.declare(layout.name);
        }
        // A layout takes two handles, one for its block record and one for its LAYOUT object. The
        // second, being nonzero, is what tells a layout from a block later on.
        spaces_.push_back({name, out_.newHandle(), out_.newHandle(), layout.name, layout.page});
        // The model and first paper space get empty blocks here, since their entities go into the
        // ENTITIES section. In R14 a further layout is an ordinary block, so its entities aren't
        // marked as lying on paper.
        writeBlock(spaces_.back(), {}, i < mainSpaces ? none : layout.entities, hasLayouts());
    }
}

// BLOCK, ENDBLK and the entities between them all name the space's record as owner. For an
// external reference only the path is written, since its contents live in the other file.
void DxfWriter::writeBlock(const Space& space, const Block& block,
                           const std::vector<Entity>& entities, bool onPaper)
{
    out_.record("BLOCK", out_.newHandle(), space.record).subclass("AcDbEntity").word(8, "0");
    out_.subclass("AcDbBlockBegin").text(2, space.name).number(70, flagsOf(block));
    out_.point3(10, block.base).text(3, space.name).text(1, block.externalPath);
    if (block.externalPath.isEmpty())
        entityWriter_.write(entities, space.record, onPaper);
    out_.record("ENDBLK", out_.newHandle(), space.record).subclass("AcDbEntity").word(8, "0");
    out_.subclass("AcDbBlockEnd");
}

void DxfWriter::writeSpaceEntities(const Drawing& part)
{
    // Each part adds to the same two spaces, whose records come from the first part. Index 0 is
    // the model space and 1 the paper space.
    for (size_t i = 0; i < std::min(part.layouts.size(), mainSpaces); ++i)
        entityWriter_.write(part.layouts[i].entities, spaces_[i].record, i > 0);
}

// Everything but the spools is built in memory first, and the file is touched only in the last
// statement.
bool DxfWriter::finish(QIODevice& file)
{
    // A file without parts still has its model and paper spaces.
    if (!started_)
        add(Drawing());
    // Images are listed by `entityWriter_` and spaces by `add`, so these sections are complete
    // only now.
    section("CLASSES", &DxfWriter::writeClasses);
    section("TABLES", &DxfWriter::writeTables);
    const std::string tables = out_.take();
    section("OBJECTS", &DxfWriter::writeObjects);
    out_.word(0, "EOF");
    const std::string objects = out_.take();

    // The header comes first in the file, but tells how many handles the rest took.
    section("HEADER", &DxfWriter::writeHeader);
    const std::string header = out_.take();
    const auto sectionStart = [this](std::string_view name) {
        out_.word(0, "SECTION").word(2, name);
        return out_.take();
    };
    const std::string blocksStart = sectionStart("BLOCKS");
    const std::string entitiesStart = sectionStart("ENTITIES");
    const std::string end = out_.word(0, "ENDSEC").take();

    const auto put = [&file](const std::string& bytes) {
        return writeAll(file, {bytes.data(), qsizetype(bytes.size())});
    };
    // The chain sets the order of the file and stops at the first failure. If a spool failed
    // earlier, `written_` ends it before anything reaches `file`. The binary signature has to be
    // the very first bytes.
    return written_ && (!options_.binary || writeAll(file, binarySignature)) && put(header) &&
           put(tables) && put(blocksStart) && copySpool(blocks_, file) && put(end) &&
           put(entitiesStart) && copySpool(entities_, file) && put(end) && put(objects);
}

bool DxfWriter::copySpool(QIODevice& from, QIODevice& to)
{
    // The spool still stands at its end after the last write, so it's rewound before reading.
    if (!from.seek(0))
        return false;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(copyChunk);
        // An empty read before the end means an error; without this test the loop would never
        // finish.
        if (chunk.isEmpty() || !writeAll(to, chunk))
            return false;
    }
    return true;
}

void DxfWriter::section(std::string_view name, Content content)
{
    out_.word(0, "SECTION").word(2, name);
    (this->*content)();
    out_.word(0, "ENDSEC");
}

void DxfWriter::writeHeader()
{
    static constexpr const char* versions[] = {"AC1014", "AC1015", "AC1018", "AC1021",
                                               "AC1024", "AC1027", "AC1032"};
    // The index is the distance from R14, so the names above must follow the order of the enum.
    // R14 itself gives 0 and "AC1014"; versions out of range take the nearest end.
    const int version =
        std::clamp(int(options_.version) - int(DxfVersion::R14), 0, int(std::size(versions)) - 1);
    const QRectF extents = extents_.value_or(QRectF());
    out_.word(9, "$ACADVER").word(1, versions[version]);
    out_.word(9, "$DWGCODEPAGE").word(3, "ANSI_1252");
    // The top of a QRectF is its smaller y, so `topLeft` is the minimum corner although y grows
    // upwards in a drawing.
    out_.word(9, "$EXTMIN").point3(10, extents.topLeft());
    out_.word(9, "$EXTMAX").point3(10, extents.bottomRight());
    out_.word(9, "$LTSCALE").number(40, lineTypeScale_);
    out_.word(9, "$DIMSTYLE").word(2, "Standard");
    // The seed must lie above every handle in use, which holds because it's the last one taken.
    out_.word(9, "$HANDSEED").handle(5, out_.newHandle());
    out_.word(9, "$MEASUREMENT").number(70, 1);
    if (hasLayouts()) {
        // The position in `insertionUnits` is the code written. Entry 0 is left out of the search
        // because 0 stands for no unit, which is also written when no entry equals the size
        // exactly.
        const auto* unit =
            std::find(insertionUnits + 1, std::end(insertionUnits), millimetresPerUnit_);
        out_.word(9, "$INSUNITS");
        out_.number(70, unit == std::end(insertionUnits) ? 0 : double(unit - insertionUnits));
    }
}

void DxfWriter::writeClass(std::string_view type, std::string_view name, std::string_view module,
                           int flags)
{
    out_.word(0, "CLASS").word(1, type).word(2, name).word(3, module).number(90, flags);
    if (out_.since(DxfVersion::R2004))
        out_.number(91, 0);
    // Group 281 tells entities from objects, and of these classes only IMAGE is an entity.
    out_.number(280, 0).number(281, type == "IMAGE");
}

// These types aren't built into the format, so a reader needs them declared. The last three serve
// objects that `writeObjects` makes only when there are layouts.
void DxfWriter::writeClasses()
{
    writeClass("IMAGE", "AcDbRasterImage", "ISM", 127);
    writeClass("IMAGEDEF", "AcDbRasterImageDef", "ISM", 0);
    writeClass("IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", "ISM", 1);
    if (hasLayouts()) {
        writeClass("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", "ObjectDBX Classes", 0);
        writeClass("ACDBPLACEHOLDER", "AcDbPlaceHolder", "ObjectDBX Classes", 0);
        writeClass("LAYOUT", "AcDbLayout", "ObjectDBX Classes", 0);
    }
}

/// `size` is only a hint to the reader.
void DxfWriter::table(std::string_view type, size_t size, Content entries)
{
    // Both members are set before `entries` runs, because `entry` takes each record's type and
    // owner from them.
    table_ = out_.newHandle();
    tableType_ = type;
    out_.word(0, "TABLE").word(2, type).handle(5, table_).handle(330, 0);
    // Group 70 holds 16 bits: 40000 entries are announced as 32767, yet all are written.
    out_.subclass("AcDbSymbolTable").number(70, double(std::min<size_t>(size, INT16_MAX)));
    if (type == "DIMSTYLE" && hasLayouts())
        out_.subclass("AcDbDimStyleTable");
    if (entries)
        (this->*entries)();
    out_.word(0, "ENDTAB");
}

// Begins a record in the current table and returns the writer for the caller to go on with. Handle
// 0 means a fresh one; block records bring theirs, which the spooled blocks already refer to.
GroupWriter& DxfWriter::entry(std::string_view subclass, const QString& name, Handle handle)
{
    out_.record(tableType_, handle ? handle : out_.newHandle(), table_);
    return out_.subclass("AcDbSymbolTableRecord").subclass(subclass).text(2, name);
}

void DxfWriter::writeTables()
{
    table("VPORT", 1, &DxfWriter::writeViewport);
    table("LTYPE", lineTypes_.size(), &DxfWriter::writeLineTypes);
    table("LAYER", layers_.size(), &DxfWriter::writeLayers);
    table("STYLE", styles_.size(), &DxfWriter::writeStyles);
    table("VIEW", 0);
    table("UCS", 0);
    table("APPID", 2, &DxfWriter::writeApplications);
    table("DIMSTYLE", 1, &DxfWriter::writeDimensionStyle);
    table("BLOCK_RECORD", spaces_.size(), &DxfWriter::writeBlockRecords);
}

/// So that the file opens on the whole drawing.
void DxfWriter::writeViewport()
{
    constexpr double aspect = 1.5, margin = 1.05;
    const QRectF extents = extents_.value_or(QRectF());
    // The view is 1.5 times as wide as it is high, so wide drawings are governed by their width.
    // Extents of 300 by 100 need a height of 200, and the margin makes it 210. Empty extents give
    // 1, as a view can't have no height.
    const double height = std::max(extents.height(), extents.width() / aspect) * margin;
    entry("AcDbViewportTableRecord", "*Active").number(70, 0);
    out_.point2(10, {}).point2(11, {1, 1}).point2(12, extents.center());
    out_.point3(16, {}, 1).point3(17, {}).number(40, height > 0 ? height : 1).number(41, aspect);
}

void DxfWriter::writeLineTypes()
{
    for (const LineType& type : lineTypes_) {
        double period = 0;
        for (const double dash : type.dashes)
            period += std::abs(dash);
        // Gaps are negative, so the period sums absolute values: dashes 5 and -2.5 repeat every
        // 7.5. If all are zero there's no pattern to repeat, and the type is written as solid.
        const size_t count = period > 0 ? type.dashes.size() : 0;
        entry("AcDbLinetypeTableRecord", type.name).number(70, 0);
        out_.word(3, "").number(72, 'A').number(73, double(count)).number(40, period);
        for (size_t i = 0; i < count; ++i)
            out_.number(49, type.dashes[i]).number(74, 0);
    }
}

void DxfWriter::writeLayers()
{
    for (const Layer& layer : layers_) {
        const QString lineType = names_.lineTypes.find(layer.lineType);
        entry("AcDbLayerTableRecord", layer.name).number(70, 0);
        // A layer can't take its colour from elsewhere, so anything but an RGB colour becomes the
        // default layer colour. The factor -1 makes the colour index negative, which is how DXF
        // marks a layer as off.
        entityWriter_.writeColor(layer.color.kind == Color::Kind::Rgb ? layer.color : Layer().color,
                                 layer.visible ? 1 : -1);
        // A line type that was never declared would leave a dangling name, so the layer falls back
        // to "Continuous".
        out_.text(6, lineType.isEmpty() ? "Continuous" : lineType);
        entityWriter_.writeLineWeight(layer.lineWeight);
        if (hasLayouts())
            out_.handle(390, plotStyle_);
    }
}

void DxfWriter::writeStyles()
{
    for (const TextStyle& style : styles_) {
        entry("AcDbTextStyleTableRecord", style.name).number(70, 0);
        out_.number(40, 0).number(41, style.widthFactor).number(50, 0).number(71, 0).number(42, 1);
        // A style without a font file gets one made from its family: "Arial" becomes "Arial.ttf".
        // The extended data below carries the family itself with bold and italic; its "ACAD" must
        // be registered in APPID, which `writeApplications` sees to.
        out_.text(3, style.fontFile.isEmpty() ? style.family + ".ttf" : style.fontFile).word(4, "");
        if (!style.family.isEmpty()) {
            out_.word(1001, "ACAD").text(1000, style.family);
            out_.number(1071,
                        (style.bold ? boldFontFlag : 0) | (style.italic ? italicFontFlag : 0));
        }
    }
}

void DxfWriter::writeApplications()
{
    NameTable applications;
    for (const QString& name : {QString("ACAD"), options_.application})
        entry("AcDbRegAppTableRecord", applications.declare(name)).number(70, 0);
}

void DxfWriter::writeDimensionStyle()
{
    entry("AcDbDimStyleTableRecord", "Standard").number(70, 0);
}

void DxfWriter::writeBlockRecords()
{
    // Uses the handles given out in `add`. Blocks proper have no layout object and so link to 0.
    for (const Space& space : spaces_) {
        entry("AcDbBlockTableRecord", space.name, space.record);
        if (hasLayouts())
            out_.handle(340, space.layoutObject);
    }
}

void DxfWriter::dictionary(Handle own, const Entries& entries, std::string_view type)
{
    // All dictionaries hang from the root, which alone has owner 0.
    out_.record(type, own, own == root_ ? 0 : root_).subclass("AcDbDictionary");
    for (const auto& [name, handle] : entries)
        out_.text(3, name).handle(350, handle);
}

void DxfWriter::writeObjects()
{
    // These handles are taken ahead because the root dictionary, which readers expect as the first
    // object, lists the others before they are written.
    const Handle groups = out_.newHandle(), images = out_.newHandle();
    const Handle layouts = out_.newHandle(), plotStyles = out_.newHandle();
    Entries entries{{"ACAD_GROUP", groups}, {"ACAD_IMAGE_DICT", images}};
    if (hasLayouts())
        entries.insert(entries.end(),
                       {{"ACAD_LAYOUT", layouts}, {"ACAD_PLOTSTYLENAME", plotStyles}});
    dictionary(root_, entries);
    dictionary(groups, {});
    writeImages(images);
    if (!hasLayouts())
        return;
    writeLayouts(layouts);
    dictionary(plotStyles, {{"Normal", plotStyle_}}, "ACDBDICTIONARYWDFLT");
    // No new record has begun, so this continues the dictionary written just above and names its
    // default entry.
    out_.subclass("AcDbDictionaryWithDefault").handle(340, plotStyle_);
    out_.record("ACDBPLACEHOLDER", plotStyle_, plotStyles);
}

void DxfWriter::writeImages(Handle owner)
{
    NameTable names;
    Entries entries;
    // Entries go by the bare file name, so "a/b/plan.png" is listed as "plan.png". The dictionary
    // is finished in a loop of its own, since records can't be nested.
    for (const auto& [file, definition] : entityWriter_.images())
        entries.emplace_back(names.declare(file.section('/', -1)), definition.handle);
    dictionary(owner, entries);

    for (const auto& [file, definition] : entityWriter_.images()) {
        // The head is written group by group because the list of reactors stands between the
        // handle and the owner.
        out_.word(0, "IMAGEDEF").handle(5, definition.handle);
        out_.word(102, "{ACAD_REACTORS").handle(330, owner);
        for (const ImageDefinition::Use& use : definition.uses)
            out_.handle(330, use.reactor);
        out_.word(102, "}").handle(330, owner).subclass("AcDbRasterImageDef");
        out_.number(90, 0).text(1, file);
        out_.number(10, definition.pixels.width()).number(20, definition.pixels.height());
        out_.point2(11, {1, 1}).number(280, 1).number(281, 0);
        // Each use of an image gets a reactor that is owned by the image entity and points back to
        // it, matching the list in the definition above.
        for (const ImageDefinition::Use& use : definition.uses) {
            out_.record("IMAGEDEF_REACTOR", use.reactor, use.image);
            out_.subclass("AcDbRasterImageDefReactor").number(90, 2).handle(330, use.image);
        }
    }
}

void DxfWriter::writeLayouts(Handle owner)
{
    NameTable names;
    Entries entries;
    for (const Space& space : spaces_) {
        if (space.layoutObject)
            entries.emplace_back(names.declare(entries.empty() ? "Model" : space.layoutName),
                                 space.layoutObject);
    }
    dictionary(owner, entries);
    // Layouts lead `spaces_`, so entry i belongs to space i. The first is always listed as
    // "Model", whatever its own name.
    for (size_t i = 0; i < entries.size(); ++i)
        writeLayout(spaces_[i], entries[i].first, i, owner);
}

void DxfWriter::writeLayout(const Space& space, const QString& name, size_t tab, Handle owner)
{
    constexpr int modelFlag = 1024, millimetres = 1, plotLimits = 2, plotLayout = 5;
    const QRectF& page = space.page;
    // The paper is measured in millimetres: a page of 10 by 8 units at 25.4 gives 254 by 203.2.
    // Groups 142 and 143 state the same scale, 25.4 millimetres to one unit.
    const QSizeF paper = page.size() * millimetresPerUnit_;
    out_.record("LAYOUT", space.layoutObject, owner).subclass("AcDbPlotSettings");
    out_.word(1, "").word(2, "none_device").word(4, "").word(6, "");
    out_.number(44, paper.width()).number(45, paper.height());
    out_.number(142, millimetresPerUnit_).number(143, 1);
    out_.number(70, tab == 0 ? modelFlag : 0).number(72, millimetres).number(73, 0);
    out_.number(74, tab == 0 ? plotLimits : plotLayout).word(7, "").number(75, 0);
    out_.subclass("AcDbLayout").text(1, name).number(70, 1).number(71, double(tab));
    out_.point2(10, page.topLeft()).point2(11, page.bottomRight()).point3(12, {});
    out_.point3(14, page.topLeft()).point3(15, page.bottomRight()).number(146, 0);
    out_.point3(13, {}).point3(16, {1, 0}).point3(17, {0, 1}).number(76, 0);
    out_.handle(330, space.record);
}

QByteArray writeDxf(const Drawing& drawing, const DxfOptions& options)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    writeDxf(drawing, options, file);
    return file.data();
}

bool writeDxf(const Drawing& drawing, const DxfOptions& options, QIODevice& file)
{
    // `finish` reads the spools back, hence the two-way mode. They're declared before the writer,
    // which keeps references to them.
    QBuffer blocks, entities;
    blocks.open(QIODevice::ReadWrite);
    entities.open(QIODevice::ReadWrite);
    DxfWriter writer(options, blocks, entities);
    return writer.add(drawing) && writer.finish(file);
}

} // namespace quimbel::cad
