#pragma once

namespace quimbel {

class SectionReader;
class SectionWriter;
class TSchema;
struct OldLineDefaults;

/// Reads the sections of all the objects, which a schematic's file and a block's have in common.
void readSchematicObjects(SectionReader& in, TSchema& schema, const OldLineDefaults& defaults);

/// Junctions, wire numbers, folio references and cable entries.
void writeWireMarks(SectionWriter& out, const TSchema& schema);
void writeWires(SectionWriter& out, const TSchema& schema);
void writeStrips(SectionWriter& out, const TSchema& schema);
void writeCables(SectionWriter& out, const TSchema& schema);

} // namespace quimbel
