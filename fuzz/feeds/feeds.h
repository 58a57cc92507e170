#pragma once

#include <QByteArray>

namespace quimbel::fuzz {

/// Each reader is given untrusted bytes. A refusal (an Error) is a sound outcome; a crash, a hang,
/// a leak or any other exception is a fault. What a reader accepts is used as the programs would.

/// Read, painted, checked, exported to CAD, saved and read again.
void feedSchematic(const QByteArray& bytes);
/// Read and saved.
void feedBlock(const QByteArray& bytes);
/// Read, painted, saved and read again.
void feedCabinet(const QByteArray& bytes);
void feedCabinetBlock(const QByteArray& bytes);
/// Read, painted and saved.
void feedSymbol(const QByteArray& bytes);
/// Every value read.
void feedSettings(const QByteArray& bytes);
/// Read as the kind of workbook that its first bytes suggest, and every cell read.
void feedWorkbook(const QByteArray& bytes);
/// Loaded as a folio's background, painted and written again.
void feedDxf(const QByteArray& bytes);
void feedExif(const QByteArray& bytes);

} // namespace quimbel::fuzz
