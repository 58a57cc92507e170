#pragma once

#include "core/formats/cad/entities.h"

/// How characters and formatting are spelled inside DXF strings.
namespace quimbel::cad {

/// `codePage` is a value of $DWGCODEPAGE, such as "ANSI_1251" or "DOS850"; empty for UTF-8.
QString fromCodePage(QByteArrayView bytes, const QByteArray& codePage);
/// With \U+XXXX for what the code page lacks.
QByteArray toCodePage1252(const QString& text);
QString withoutUnicodeEscapes(QString text);

QString encodeSingleLine(const Lettering& lettering);
QString encodeMultiLine(const Lettering& lettering);

/// Set the text and its lines above and below; other formatting is dropped.
void decodeSingleLine(const QString& stored, Lettering& lettering);
void decodeMultiLine(const QString& stored, Lettering& lettering);

} // namespace quimbel::cad
