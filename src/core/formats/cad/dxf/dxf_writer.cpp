#include "core/formats/cad/dxf/dxf_writer.h"

#include "core/formats/cad/dxf/entity_writer.h"
#include "core/formats/cad/dxf/groups.h"
#include "core/formats/cad/flat/flattener.h"

namespace quimbel::cad {
namespace {

class DxfWriter {
public:
    DxfWriter(const Drawing& drawing, const DxfOptions& options)
        : drawing_(drawing), options_(options), out_(options), entities_(out_, names_)
    {
        listSpaces();
    }

    QByteArray write()
    {
        section("CLASSES", &DxfWriter::writeClasses);
        section("TABLES", &DxfWriter::writeTables);
        section("BLOCKS", &DxfWriter::writeBlocks);
        section("ENTITIES", &DxfWriter::writeEntities);
        section("OBJECTS", &DxfWriter::writeObjects);
        out_.word(0, "EOF");
        const std::string body = out_.take();

        // The header comes first in the file, but tells how many handles the rest took.
        section("HEADER", &DxfWriter::writeHeader);
        QByteArray file = options_.binary ? binarySignature.toByteArray() : QByteArray();
        return file.append(QByteArrayView(out_.take())).append(QByteArrayView(body));
    }

private:
    /// What the file keeps as a block: a layout, or a block proper.
    struct Space {
        QString name;
        Handle record = 0;
        const Layout* layout = nullptr;
        const Block* block = nullptr;
        Handle layoutObject = 0;
    };
    using Entries = std::vector<std::pair<QString, Handle>>;

    /// The entities of the first two layouts have a section of their own.
    static constexpr size_t mainSpaces = 2;

    bool hasLayouts() const { return out_.since(DxfVersion::R2000); }

    void listSpaces()
    {
        std::vector<Space> blocks;
        for (const Block& block : drawing_.blocks)
            blocks.push_back(
                {names_.blocks.declare(block.name), out_.newHandle(), nullptr, &block});

        for (size_t i = 0; i < std::max(drawing_.layouts.size(), mainSpaces); ++i) {
            const Layout& layout = i < drawing_.layouts.size() ? drawing_.layouts[i] : blankPaper_;
            QString name = i == 0 ? "*Model_Space" : "*Paper_Space";
            if (i >= mainSpaces) {
                name = hasLayouts() ? name + QString::number(i - mainSpaces)
                                    : names_.blocks.declare(layout.name);
            }
            spaces_.push_back({name, out_.newHandle(), &layout, nullptr, out_.newHandle()});
        }
        spaces_.insert(spaces_.end(), blocks.begin(), blocks.end());
    }

    void section(std::string_view name, void (DxfWriter::*content)())
    {
        out_.word(0, "SECTION").word(2, name);
        (this->*content)();
        out_.word(0, "ENDSEC");
    }

    void writeHeader()
    {
        static constexpr const char* versions[] = {"AC1014", "AC1015", "AC1018", "AC1021",
                                                   "AC1024", "AC1027", "AC1032"};
        const int version = std::clamp(int(options_.version) - int(DxfVersion::R14), 0,
                                       int(std::size(versions)) - 1);
        out_.word(9, "$ACADVER").word(1, versions[version]);
        out_.word(9, "$DWGCODEPAGE").word(3, "ANSI_1252");
        out_.word(9, "$EXTMIN").point3(10, extents_.topLeft());
        out_.word(9, "$EXTMAX").point3(10, extents_.bottomRight());
        out_.word(9, "$LTSCALE").number(40, drawing_.lineTypeScale);
        out_.word(9, "$DIMSTYLE").word(2, "Standard");
        out_.word(9, "$HANDSEED").handle(5, out_.newHandle());
        out_.word(9, "$MEASUREMENT").number(70, 1);
        if (hasLayouts()) {
            const auto* unit = std::find(insertionUnits + 1, std::end(insertionUnits),
                                         drawing_.millimetresPerUnit);
            out_.word(9, "$INSUNITS");
            out_.number(70, unit == std::end(insertionUnits) ? 0 : double(unit - insertionUnits));
        }
    }

    void writeClass(std::string_view type, std::string_view name, std::string_view module,
                    int flags)
    {
        out_.word(0, "CLASS").word(1, type).word(2, name).word(3, module).number(90, flags);
        if (out_.since(DxfVersion::R2004))
            out_.number(91, 0);
        out_.number(280, 0).number(281, type == "IMAGE");
    }

    void writeClasses()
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
    void table(std::string_view type, size_t size, void (DxfWriter::*entries)() = nullptr)
    {
        table_ = out_.newHandle();
        tableType_ = type;
        out_.word(0, "TABLE").word(2, type).handle(5, table_).handle(330, 0);
        out_.subclass("AcDbSymbolTable").number(70, double(std::min<size_t>(size, INT16_MAX)));
        if (type == "DIMSTYLE" && hasLayouts())
            out_.subclass("AcDbDimStyleTable");
        if (entries)
            (this->*entries)();
        out_.word(0, "ENDTAB");
    }

    GroupWriter& entry(std::string_view subclass, const QString& name, Handle handle = 0)
    {
        out_.record(tableType_, handle ? handle : out_.newHandle(), table_);
        return out_.subclass("AcDbSymbolTableRecord").subclass(subclass).text(2, name);
    }

    void writeTables()
    {
        table("VPORT", 1, &DxfWriter::writeViewport);
        table("LTYPE", drawing_.lineTypes.size() + 3, &DxfWriter::writeLineTypes);
        table("LAYER", size_t(layers_.size()) + 1, &DxfWriter::writeLayers);
        table("STYLE", drawing_.textStyles.size() + 1, &DxfWriter::writeStyles);
        table("VIEW", 0);
        table("UCS", 0);
        table("APPID", 2, &DxfWriter::writeApplications);
        table("DIMSTYLE", 1, &DxfWriter::writeDimensionStyle);
        table("BLOCK_RECORD", spaces_.size(), &DxfWriter::writeBlockRecords);
    }

    /// So that the file opens on the whole drawing.
    void writeViewport()
    {
        constexpr double aspect = 1.5, margin = 1.05;
        const double height = std::max(extents_.height(), extents_.width() / aspect) * margin;
        entry("AcDbViewportTableRecord", "*Active").number(70, 0);
        out_.point2(10, {}).point2(11, {1, 1}).point2(12, extents_.center());
        out_.point3(16, {}, 1)
            .point3(17, {})
            .number(40, height > 0 ? height : 1)
            .number(41, aspect);
    }

    void writeLineType(const LineType& type)
    {
        if (!names_.lineTypes.find(type.name).isEmpty())
            return;
        double period = 0;
        for (const double dash : type.dashes)
            period += std::abs(dash);
        const size_t count = period > 0 ? type.dashes.size() : 0;
        entry("AcDbLinetypeTableRecord", names_.lineTypes.declare(type.name)).number(70, 0);
        out_.word(3, "").number(72, 'A').number(73, double(count)).number(40, period);
        for (size_t i = 0; i < count; ++i)
            out_.number(49, type.dashes[i]).number(74, 0);
    }

    void writeLineTypes()
    {
        for (const char* name : {"ByBlock", "ByLayer", "Continuous"})
            writeLineType({name});
        for (const LineType& type : drawing_.lineTypes)
            writeLineType(type);
    }

    void writeLayer(const Layer& layer)
    {
        if (layer.name.isEmpty() || !names_.layers.find(layer.name).isEmpty())
            return;
        const QString lineType = names_.lineTypes.find(layer.lineType);
        entry("AcDbLayerTableRecord", names_.layers.declare(layer.name)).number(70, 0);
        entities_.writeColor(layer.color.kind == Color::Kind::Rgb ? layer.color : Layer().color,
                             layer.visible ? 1 : -1);
        out_.text(6, lineType.isEmpty() ? "Continuous" : lineType);
        entities_.writeLineWeight(layer.lineWeight);
        if (hasLayouts())
            out_.handle(390, plotStyle_);
    }

    void writeLayers()
    {
        const auto zero = std::ranges::find(drawing_.layers, QString("0"), &Layer::name);
        writeLayer(zero == drawing_.layers.end() ? Layer{"0"} : *zero);
        for (const Layer& layer : drawing_.layers)
            writeLayer(layer);
        for (const QString& name : layers_)
            writeLayer({name});
    }

    void writeStyle(const TextStyle& style)
    {
        if (style.name.isEmpty() || !names_.styles.find(style.name).isEmpty())
            return;
        entry("AcDbTextStyleTableRecord", names_.styles.declare(style.name)).number(70, 0);
        out_.number(40, 0).number(41, style.widthFactor).number(50, 0).number(71, 0).number(42, 1);
        out_.text(3, style.fontFile.isEmpty() ? style.family + ".ttf" : style.fontFile).word(4, "");
        if (!style.family.isEmpty()) {
            out_.word(1001, "ACAD").text(1000, style.family);
            out_.number(1071,
                        (style.bold ? boldFontFlag : 0) | (style.italic ? italicFontFlag : 0));
        }
    }

    void writeStyles()
    {
        const TextStyle* standard = drawing_.textStyle({});
        writeStyle(standard ? *standard : TextStyle{"Standard", "Arial"});
        for (const TextStyle& style : drawing_.textStyles)
            writeStyle(style);
    }

    void writeApplications()
    {
        NameTable applications;
        for (const QString& name : {QString("ACAD"), options_.application})
            entry("AcDbRegAppTableRecord", applications.declare(name)).number(70, 0);
    }

    void writeDimensionStyle() { entry("AcDbDimStyleTableRecord", "Standard").number(70, 0); }

    void writeBlockRecords()
    {
        for (const Space& space : spaces_) {
            entry("AcDbBlockTableRecord", space.name, space.record);
            if (hasLayouts())
                out_.handle(340, space.layoutObject);
        }
    }

    static int flagsOf(const Block& block)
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

    void writeBlocks()
    {
        const Block ofLayout;
        for (size_t i = 0; i < spaces_.size(); ++i) {
            const Space& space = spaces_[i];
            const Block& block = space.block ? *space.block : ofLayout;
            out_.record("BLOCK", out_.newHandle(), space.record)
                .subclass("AcDbEntity")
                .word(8, "0");
            out_.subclass("AcDbBlockBegin").text(2, space.name).number(70, flagsOf(block));
            out_.point3(10, block.base).text(3, space.name).text(1, block.externalPath);
            if (space.layout && i >= mainSpaces)
                entities_.write(space.layout->entities, space.record, hasLayouts());
            else if (block.externalPath.isEmpty())
                entities_.write(block.entities, space.record);
            out_.record("ENDBLK", out_.newHandle(), space.record)
                .subclass("AcDbEntity")
                .word(8, "0");
            out_.subclass("AcDbBlockEnd");
        }
    }

    void writeEntities()
    {
        for (size_t i = 0; i < mainSpaces; ++i)
            entities_.write(spaces_[i].layout->entities, spaces_[i].record, i > 0);
    }

    void dictionary(Handle own, const Entries& entries, std::string_view type = "DICTIONARY")
    {
        out_.record(type, own, own == root_ ? 0 : root_).subclass("AcDbDictionary");
        for (const auto& [name, handle] : entries)
            out_.text(3, name).handle(350, handle);
    }

    void writeObjects()
    {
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
        out_.subclass("AcDbDictionaryWithDefault").handle(340, plotStyle_);
        out_.record("ACDBPLACEHOLDER", plotStyle_, plotStyles);
    }

    void writeImages(Handle owner)
    {
        NameTable names;
        Entries entries;
        for (const auto& [file, definition] : entities_.images())
            entries.emplace_back(names.declare(file.section('/', -1)), definition.handle);
        dictionary(owner, entries);

        for (const auto& [file, definition] : entities_.images()) {
            out_.word(0, "IMAGEDEF").handle(5, definition.handle);
            out_.word(102, "{ACAD_REACTORS").handle(330, owner);
            for (const ImageDefinition::Use& use : definition.uses)
                out_.handle(330, use.reactor);
            out_.word(102, "}").handle(330, owner).subclass("AcDbRasterImageDef");
            out_.number(90, 0).text(1, file);
            out_.number(10, definition.pixels.width()).number(20, definition.pixels.height());
            out_.point2(11, {1, 1}).number(280, 1).number(281, 0);
            for (const ImageDefinition::Use& use : definition.uses) {
                out_.record("IMAGEDEF_REACTOR", use.reactor, use.image);
                out_.subclass("AcDbRasterImageDefReactor").number(90, 2).handle(330, use.image);
            }
        }
    }

    void writeLayouts(Handle owner)
    {
        NameTable names;
        Entries entries;
        for (const Space& space : spaces_) {
            if (space.layout)
                entries.emplace_back(names.declare(entries.empty() ? "Model" : space.layout->name),
                                     space.layoutObject);
        }
        dictionary(owner, entries);
        for (size_t i = 0; i < entries.size(); ++i)
            writeLayout(spaces_[i], entries[i].first, i, owner);
    }

    void writeLayout(const Space& space, const QString& name, size_t tab, Handle owner)
    {
        constexpr int modelFlag = 1024, millimetres = 1, plotLimits = 2, plotLayout = 5;
        const QRectF& page = space.layout->page;
        const QSizeF paper = page.size() * drawing_.millimetresPerUnit;
        out_.record("LAYOUT", space.layoutObject, owner).subclass("AcDbPlotSettings");
        out_.word(1, "").word(2, "none_device").word(4, "").word(6, "");
        out_.number(44, paper.width()).number(45, paper.height());
        out_.number(142, drawing_.millimetresPerUnit).number(143, 1);
        out_.number(70, tab == 0 ? modelFlag : 0).number(72, millimetres).number(73, 0);
        out_.number(74, tab == 0 ? plotLimits : plotLayout).word(7, "").number(75, 0);
        out_.subclass("AcDbLayout").text(1, name).number(70, 1).number(71, double(tab));
        out_.point2(10, page.topLeft()).point2(11, page.bottomRight()).point3(12, {});
        out_.point3(14, page.topLeft()).point3(15, page.bottomRight()).number(146, 0);
        out_.point3(13, {}).point3(16, {1, 0}).point3(17, {0, 1}).number(76, 0);
        out_.handle(330, space.record);
    }

    const Drawing& drawing_;
    const DxfOptions& options_;
    GroupWriter out_;
    DxfNames names_;
    EntityWriter entities_;
    const Layout blankPaper_{"Layout1"};
    const QStringList layers_ = drawing_.layerNames();
    const QRectF extents_ = drawing_.layouts.front().page.isEmpty() ? extentsOf(drawing_)
                                                                    : drawing_.layouts.front().page;
    const Handle root_ = out_.newHandle();
    const Handle plotStyle_ = out_.newHandle();
    std::vector<Space> spaces_;
    Handle table_ = 0;
    std::string_view tableType_;
};

} // namespace

QByteArray writeDxf(const Drawing& drawing, const DxfOptions& options)
{
    return DxfWriter(drawing, options).write();
}

} // namespace quimbel::cad
