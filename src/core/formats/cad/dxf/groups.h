#pragma once

#include <QByteArrayView>

/// A DXF file is a series of groups: a code, then a value whose type the code decides.
namespace quimbel::cad {

enum class ValueType { Text, Real, Byte, Int16, Int32, Int64, Bytes };

constexpr ValueType valueTypeOf(int code)
{
    const auto within = [code](int first, int last) { return code >= first && code <= last; };
    if (within(10, 59) || within(110, 149) || within(210, 239) || within(460, 469) ||
        within(1010, 1059))
        return ValueType::Real;
    if (within(60, 79) || within(170, 179) || within(270, 289) || within(370, 389) ||
        within(400, 409) || within(1060, 1070))
        return ValueType::Int16;
    if (within(90, 99) || within(420, 429) || within(440, 459) || code == 1071)
        return ValueType::Int32;
    if (within(160, 169))
        return ValueType::Int64;
    if (within(290, 299))
        return ValueType::Byte;
    return within(310, 319) || code == 1004 ? ValueType::Bytes : ValueType::Text;
}

constexpr char binarySignatureText[] = "AutoCAD Binary DXF\r\n\x1a";
/// Its final null is part of it.
constexpr QByteArrayView binarySignature(binarySignatureText, sizeof binarySignatureText);

/// The Y of a point has the code of its X plus this.
constexpr int yCodeOffset = 10;

/// In the extended data of a text style.
constexpr int italicFontFlag = 0x1000000;
constexpr int boldFontFlag = 0x2000000;

/// Millimetres in each unit that $INSUNITS numbers, from "none" on.
constexpr double insertionUnits[] = {1, 25.4, 304.8, 1609344, 1, 10, 1000, 1e6};

} // namespace quimbel::cad
