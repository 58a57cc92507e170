/*
 * Reads and writes a block's file, made of the point PMilieu and the same object sections as a
 * schematic's, through the shared section functions.
 */
#include "core/model/document/file/document_sections.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/model/schematic/file/wiring_sections.h"

namespace quimbel {

void TBlock::LireFichier(const QString& path, const OldLineDefaults& defaults)
{
    // Fills a separate block, so an error thrown while reading leaves this one as it was.
    auto read = readDocumentFileAllowingCut(path, [&](const TStringListFile& file) {
        SectionReader in(file);
        TBlock block;
        in.section(u"#PMilieu").read(block.PMilieu);
        readSchematicObjects(in, block.objects_, defaults);
        return block;
    });
    if (read.cutShort)
        warnOfCutShort(*read.cutShort);
    *this = std::move(read.document);
    objects_.ListRev.clear();
    objects_.ListR.AutoriserDeplacer(true);
    // Initial takes the point just read, so it must follow the assignment that replaces the whole
    // block.
    Initial = PMilieu;
    adoptFolioOfContents();
}

void TBlock::EcrireFichier(const QString& path) const
{
    SectionWriter out;
    out.begin(u"<< Schéma Zarvel [Bloc] >>", false);
    out.section(u"#PMilieu", PMilieu);
    out.symbols(objects_.ListS);
    writeWires(out, objects_);
    writeCables(out, objects_);
    writeWireMarks(out, objects_);
    out.annotations(objects_);
    writeStrips(out, objects_);
    out.tables(objects_);
    out.finish(path);
}

} // namespace quimbel
