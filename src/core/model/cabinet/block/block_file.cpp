/*
 * Reads and writes a cabinet block as a file of sections. Both directions go through them in the
 * same order: #PMilieu, symbols, cabinet objects, annotations, tables.
 */
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/model/cabinet/file/cabinet_sections.h"

namespace quimbel {

void TBlockMK::LireFichier(const QString& path)
{
    *this = readDocumentFile(path, [&](const TStringListFile& file) {
        SectionReader in(file);
        // Built from scratch, so after a read FacteurInitial is 1.0 and no background symbol is
        // left.
        TBlockMK block;
        in.section(u"#PMilieu").read(block.PMilieu);
        in.symbols(block.objects_.ListS);
        readCabinetObjects(in, block.objects_);
        in.annotations(block.objects_);
        in.tables(block.objects_.ListTab);
        return block;
    });
    objects_.ListRev.clear();
    Initial = PMilieu;
    adoptFolioOfContents();
}

void TBlockMK::EcrireFichier(const QString& path) const
{
    SectionWriter out;
    out.begin(u"<< Vue armoire Mokran [Bloc] >>", false);
    out.section(u"#PMilieu", PMilieu);
    out.symbols(objects_.ListS);
    // The folio number is ignored: one scale holds for the whole block.
    writeCabinetObjects(out, objects_, [this](int) { return FacteurInitial; });
    out.annotations(objects_);
    out.tables(objects_);
    out.finish(path);
}

} // namespace quimbel
