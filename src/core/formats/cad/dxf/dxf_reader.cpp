/*
 * Builds a drawing from the records of a DXF file in one pass, then resolves what could not be
 * known on the way. Each section is read record by record: definitions fill the tables of the
 * drawing, and entities go to the current block, to paper space or to model space. Layouts, block
 * names and image files are kept aside by handle, since they may stand anywhere relative to what
 * refers to them. Once the file is read, the layouts are assembled from them and the images get
 * their file names.
 */
#include "core/formats/cad/dxf/dxf_reader.h"

#include "core/formats/cad/dxf/entity_reader.h"
#include "core/formats/cad/dxf/groups.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QHash>

#include <map>

namespace quimbel::cad {
namespace {

class DxfReader {
public:
    // record_ refers to the current record inside file_, and changes with each call of next().
    // file_ must stay declared before it.
    explicit DxfReader(const QByteArray& bytes) : file_(bytes), record_(file_.record()) {}

    Drawing read()
    {
        bool hasSection = false;
        while (file_.next()) {
            if (record_.type == "SECTION") {
                hasSection = true;
                readSection();
            }
        }
        if (!hasSection)
            throw Error(tr("Ce fichier n'est pas un fichier DXF."));
        // Only now, as a layout needs records from several sections: its own, the name of its
        // block and the entities in that block.
        makeLayouts();
        for (Layout& layout : drawing_.layouts)
            linkImages(layout.entities);
        for (Block& block : drawing_.blocks)
            linkImages(block.entities);
        // Moves the result out, so a reader serves for one call.
        return std::move(drawing_);
    }

private:
    struct StoredLayout {
        QString name;
        QString blockHandle;
        QRectF limits;
    };

    void readSection()
    {
        const QString section = record_.name(2).trimmed();
        // The header's variables are not records of their own: they are groups of the SECTION
        // record itself, so they are read before next() replaces it.
        if (section == "HEADER")
            readHeader();
        const bool hasEntities = section == "ENTITIES" || section == "BLOCKS";
        while (file_.next()) {
            if (record_.type == "ENDSEC")
                return;
            if (hasEntities)
                readContent();
            else
                readDefinition();
        }
        // The file ended before ENDSEC, so it was probably cut short, and a partial drawing is
        // refused.
        throw Error(tr("Ce fichier DXF est incomplet."));
    }

    void readHeader()
    {
        std::string_view variable;
        for (const Group& group : record_.groups) {
            // Code 9 names a variable and the groups after it hold its value. A unit number is
            // compared as unsigned, so that a negative one becomes huge and fails the same test as
            // one past the end of the table.
            if (group.code == 9)
                variable = group.text;
            else if (variable == "$DWGCODEPAGE" && group.code == 3)
                file_.setCodePage(QByteArray(group.text.data(), qsizetype(group.text.size())));
            else if (variable == "$LTSCALE" && group.number > 0)
                drawing_.lineTypeScale = group.number;
            else if (variable == "$INSUNITS" && size_t(group.integer()) < std::size(insertionUnits))
                drawing_.millimetresPerUnit = insertionUnits[group.integer()];
        }
    }

    void readDefinition()
    {
        if (record_.type == "LAYER")
            readLayer();
        else if (record_.type == "LTYPE")
            readLineType();
        else if (record_.type == "STYLE")
            readStyle();
        else if (record_.type == "BLOCK_RECORD")
            blockNames_[record_.name(5).toUpper()] = record_.name(2).toUpper();
        else if (record_.type == "IMAGEDEF")
            imageFiles_[record_.name(5).toUpper()] = record_.name(1);
        else if (record_.type == "LAYOUT")
            readLayout();
    }

    void readLayer()
    {
        // Bit 1 of code 70 freezes a layer, and a negative colour number turns it off. Either one
        // hides it.
        const bool frozen = record_.integer(70) & 1;
        const bool off = record_.integer(62) < 0;
        // Line weights are stored in hundredths of a millimetre: 25 gives 0.25. The negative ones
        // stand for defaults and become 0.
        drawing_.layers.push_back({record_.name(2), readColor(record_), record_.name(6),
                                   std::max(record_.integer(370), 0) / 100.0, !frozen && !off});
    }

    void readLineType()
    {
        LineType type{record_.name(2)};
        for (const Group& group : record_.groups) {
            if (group.code == 49)
                type.dashes.push_back(group.number);
        }
        drawing_.lineTypes.push_back(std::move(type));
    }

    void readStyle()
    {
        const int flags = record_.integer(1071);
        drawing_.textStyles.push_back({record_.name(2), record_.name(1000), record_.name(3),
                                       bool(flags & boldFontFlag), bool(flags & italicFontFlag),
                                       record_.real(41, 1)});
    }

    void readLayout()
    {
        // The plot settings come first, with the same codes.
        Record own = record_;
        // Drops everything before the layout's own marker; otherwise code 1, for instance, would
        // give a plot setting instead of the layout's name. Without the marker, nothing is left
        // and the fields are read as absent.
        own.groups.erase(own.groups.begin(),
                         std::ranges::find(own.groups, "AcDbLayout", &Group::text));
        // Sorted by tab order; a multimap, so that layouts with the same order are all kept.
        layouts_.insert({own.integer(71),
                         {own.name(1), own.name(330).toUpper(), {own.point(10), own.point(11)}}});
    }

    void readContent()
    {
        if (record_.type == "BLOCK") {
            constexpr int externalFlag = 4;
            drawing_.blocks.push_back({record_.name(2), record_.point(10)});
            if (record_.integer(70) & externalFlag)
                drawing_.blocks.back().externalPath = record_.name(1);
            // Until ENDBLK, entities go to the block just added, which is the last of the list.
            inBlock_ = true;
            owner_ = nullptr;
        } else if (record_.type == "ENDBLK") {
            inBlock_ = false;
            owner_ = nullptr;
        } else if (record_.type == "VERTEX") {
            // get_if gives null for a null owner as well as for another shape, so a stray vertex
            // is ignored.
            if (auto* polyline = std::get_if<Polyline>(owner_))
                readVertex(record_, *polyline);
        } else if (auto* insert = std::get_if<Insert>(owner_); insert && record_.type == "ATTRIB") {
            // An attribute goes into its insert rather than into the list, so owner_ stays valid
            // for the next one.
            insert->attributes.push_back(readEntity(record_));
        } else if (record_.type != "SEQEND") {
            // Outside blocks, a nonzero code 67 marks an entity of paper space.
            std::vector<Entity>& list = inBlock_              ? drawing_.blocks.back().entities
                                        : record_.integer(67) ? paperSpace_
                                                              : drawing_.model();
            list.push_back(readEntity(record_));
            // Taken again after each addition, since push_back may move the entities and leave an
            // older pointer dangling.
            owner_ = &list.back().shape;
        }
    }

    /// A file keeps its layouts as blocks, but for the entities of two of them.
    void makeLayouts()
    {
        QHash<QString, std::vector<Entity>> spaces;
        const auto isSpace = [](const Block& block) {
            return block.name.startsWith("*Paper_Space", Qt::CaseInsensitive) ||
                   block.name.compare("*Model_Space", Qt::CaseInsensitive) == 0;
        };
        // The entities of the space blocks are taken out under upper-case names, and the emptied
        // blocks are then removed, so that they do not pass for ordinary ones.
        for (Block& block : drawing_.blocks) {
            if (isSpace(block))
                spaces[block.name.toUpper()] = std::move(block.entities);
        }
        std::erase_if(drawing_.blocks, isSpace);
        // Entities read straight into model space take precedence; the block serves only when
        // there are none.
        if (drawing_.model().empty())
            drawing_.model() = spaces.take("*MODEL_SPACE");
        if (!paperSpace_.empty())
            spaces["*PAPER_SPACE"] = std::move(paperSpace_);

        // The handle leads to the block's name, and the name to its entities. The model's layout
        // is skipped here, as its block is not a paper space. take() removes what it returns, so
        // no entities are used twice.
        for (const auto& [order, layout] : layouts_) {
            const QString block = blockNames_.value(layout.blockHandle);
            if (block.startsWith("*PAPER_SPACE"))
                addLayout({layout.name, spaces.take(block), layout.limits});
        }
        // For a file whose paper space no stored layout claimed. If one did, nothing is left to
        // take, and addLayout ignores the empty result.
        addLayout({"Layout1", spaces.take("*PAPER_SPACE")});
    }

    /// Every file has a paper space; one that nobody drew in is of no interest.
    void addLayout(Layout layout)
    {
        if (!layout.entities.empty())
            drawing_.layouts.push_back(std::move(layout));
    }

    void linkImages(std::vector<Entity>& entities) const
    {
        for (Entity& entity : entities) {
            // Until here the link holds the handle of an image definition. It is replaced by the
            // file name, or by an empty string when no definition has that handle.
            if (auto* image = std::get_if<Image>(&entity.shape))
                image->link = imageFiles_.value(image->link);
        }
    }

    RecordReader file_;
    const Record& record_;
    Drawing drawing_;
    std::vector<Entity> paperSpace_;
    std::multimap<int, StoredLayout> layouts_;        ///< In the order of their tabs.
    QHash<QString, QString> blockNames_, imageFiles_; ///< By handle.
    bool inBlock_ = false;
    // Points into the entity list being filled, and is null at the start and end of each block.
    Shape* owner_ = nullptr; ///< Of the vertices or attributes to come.
};

} // namespace

Drawing readDxf(const QByteArray& bytes)
{
    return DxfReader(bytes).read();
}

} // namespace quimbel::cad
