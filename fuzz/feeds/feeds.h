#pragma once

#include <QByteArray>

namespace quimbel::fuzz {

/// Each reader is given untrusted bytes. A refusal (an Error) is a sound outcome; a crash, a hang,
/// a leak or any other exception is a fault. What a reader accepts is used as the programs would.

/// Read, painted, checked, exported to CAD, saved and read again.
void feedSchematic(const QByteArray& bytes);
/// Read and saved.
void feedBlock(const QByteArray& bytes);
/// Read, checked as on opening, painted, exported to CAD, saved and read again.
void feedCabinet(const QByteArray& bytes);
void feedCabinetBlock(const QByteArray& bytes);
/// Mokran's equipment list: read, each entry looked up as the list panel does, and kept in a
/// cabinet that is saved and read again.
void feedEquipmentList(const QByteArray& bytes);
/// Read, painted and saved.
void feedSymbol(const QByteArray& bytes);
/// Every value read.
void feedSettings(const QByteArray& bytes);
/// Read as the kind of workbook that its first bytes suggest, and every cell read.
void feedWorkbook(const QByteArray& bytes);
/// Loaded as a folio's background, painted and written again.
void feedDxf(const QByteArray& bytes);
void feedExif(const QByteArray& bytes);
/// A plot: read, imported into a symbol as Plenor does, and plotted again.
void feedHpgl(const QByteArray& bytes);
/// The symbol editor's part file: read, painted, saved and read again.
void feedSymbolBlock(const QByteArray& bytes);
/// A project of the merged print order: read, saved and read again.
void feedProject(const QByteArray& bytes);
/// A library update's archive: listed and checked; one that passes is installed into an empty
/// library, and nothing may land outside it.
void feedLibraryArchive(const QByteArray& bytes);

} // namespace quimbel::fuzz
