#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/settings/folder_options.h"

namespace quimbel {

class TSymbole;

inline constexpr QStringView symbolFileExtension = u".xsy";

/// Reads the record of a symbol, as its own file and the documents that place it hold it. What a
/// missing section would give keeps its default. Damage is a FormatError.
TSymbole readSymbol(const Block& record);
/// Whether the lines have the fields or the drawing of a symbol.
bool holdsSymbolRecord(const Block& lines);
/// Writes the record, its closing "#FIN" included.
void writeSymbol(DocumentWriter& writer, const TSymbole& symbol);

/// Reads a symbol file; the symbol takes its folder and file names from the path. A file is parsed
/// again only when it has changed. A failure is an Error that names the file.
TSymbole readSymbolFile(const QString& path);

/// The drawing's sections alone, outlines to texts, as a symbol block keeps them; reading appends
/// to the lists.
void writeDrawingSections(DocumentWriter& writer, const TSymbole& symbol);
void readDrawingSections(const Block& lines, TSymbole& symbol);
/// Atomic. A failure is an Error that names the file.
void writeSymbolFile(const TSymbole& symbol, const QString& path,
                     TextEncoding encoding = documentEncoding());
/// Writes a placed symbol as a library symbol: without its cross-reference links.
void EcrireFichierDepuisSymbole(const TSymbole& symbol, const QString& path,
                                TextEncoding encoding = documentEncoding());

/// Names the symbol after the file and the last folder of that path.
void AffecterPathName(TSymbole& symbol, const QString& path);

} // namespace quimbel
