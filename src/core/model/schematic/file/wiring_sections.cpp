/*
 * Maps the wiring objects to the named sections of a file, for schematics and blocks alike. One
 * function reads them together, while writing is split into small functions because the two kinds
 * of file put the sections in a different order. A section name used here must be the same on both
 * sides.
 */
#include "core/model/schematic/file/wiring_sections.h"

#include "core/model/document/file/document_sections.h"
#include "core/model/schematic/file/read_options.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/old_strip.h"

namespace quimbel {

void readSchematicObjects(SectionReader& in, TSchema& schema, const OldLineDefaults& defaults)
{
    in.symbols(schema.ListS);
    in.lines(u"#FilBus", tr("Conducteur"), schema.ListF, [&](LineReader& line) {
        return TFilBus::read(line, defaults.wireTypes, defaults.cableTypes);
    });
    in.lines(u"#Jonction", tr("Jonction"), schema.ListJ);
    in.lines(u"#Numero", tr("Numéro"), schema.ListN);
    in.lines(u"#RenvoiF", tr("Renvoi de folio"), schema.ListR);
    in.lines(u"#EntreBus", tr("Entrée de câble"), schema.ListE,
             [&](LineReader& line) { return TEntreCable::read(line, defaults.entryColour); });
    in.annotations(schema);
    // Strips in the older layout are converted as they are read and go to the same list as the new
    // ones. Only the new sections are written, so saving a document moves its old strips to the
    // new layout.
    in.blocks(in.numbered(u"#NombreBornier", u"#Bornier"), tr("Bornier"), schema.ListB,
              CopierDepuisAncienBornier);
    in.blocks(in.numbered(u"#NewNombreBornier", u"#NewBornier"), tr("Bornier"), schema.ListB);
    in.tables(schema.ListTab);
    in.blocks(in.numbered(u"#NombreDefCable", u"#DefCable"), tr("Câble"), schema.ListDCa);
}

void writeWireMarks(SectionWriter& out, const TSchema& schema)
{
    out.lines(u"#Jonction", schema.ListJ);
    out.lines(u"#Numero", schema.ListN);
    out.lines(u"#RenvoiF", schema.ListR);
    out.lines(u"#EntreBus", schema.ListE);
}

void writeWires(SectionWriter& out, const TSchema& schema)
{
    out.lines(u"#FilBus", schema.ListF);
}

void writeStrips(SectionWriter& out, const TSchema& schema)
{
    out.blocks(u"#NewNombreBornier", u"#NewBornier", schema.ListB);
}

void writeCables(SectionWriter& out, const TSchema& schema)
{
    out.blocks(u"#NombreDefCable", u"#DefCable", schema.ListDCa);
}

} // namespace quimbel
