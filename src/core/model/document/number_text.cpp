/*
 * Works out the number that follows a given one, and composes wire numbers from a folio and a
 * number. The increments split the text into a prefix and a trailing number, add through
 * checkedAdd, then put the prefix back before the padded result. NumeroSuivantSelonMethode only
 * chooses the padding, except for mNumInc, which reads the text as an integer.
 */
#include "core/model/document/number_text.h"

#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"

#include <array>

namespace quimbel {

std::optional<QString> IncrementerNumeroFinal(const QString& text)
{
    const auto parts = SeparerPrefixeNombre(text);
    if (!parts)
        return {};
    // The width comes from the text and not from the number, which has lost its leading zeros:
    // KM007 gives 5 - 2 = 3 digits, hence KM008.
    const int digits = int(text.size() - parts->text.size());
    return parts->text + CompleterParZeros(QString::number(checkedAdd(parts->number, 1)), digits);
}

QString NumeroFinalSuivant(const QString& text)
{
    return IncrementerNumeroFinal(text).value_or(text);
}

QString NumeroSuivantFormate(const QString& text, int digits)
{
    return NumeroSuivantIncrement(text, digits, 0);
}

QString NumeroSuivantIncrement(const QString& text, int digits, int skipped)
{
    constexpr int maxDigits = 5;
    const auto parts = SeparerPrefixeNombre(text);
    if (!parts)
        return text;
    // With L05, 2 digits and 2 skipped, 5 + (2 + 1) gives L08. A width above 5 is passed on as 0,
    // for no padding.
    const QString next = QString::number(checkedAdd(parts->number, checkedAdd(skipped, 1)));
    return parts->text + CompleterParZeros(next, digits <= maxDigits ? digits : 0);
}

// Other widths become 0 before the shared step: KM9 with 4 digits gives KM10 here, but KM0010 in
// NumeroSuivantIncrement.
QString NumeroSuivantIncrementMK(const QString& text, int digits, int skipped)
{
    const bool padded = digits == 2 || digits == 3;
    return NumeroSuivantIncrement(text, padded ? digits : 0, skipped);
}

QString TexteStyleNumero(TMethodeNum method)
{
    using enum TMethodeNum;
    switch (method) {
    case mS0:
        return "1";
    case mS2:
        return "01";
    case mS3:
        return "001";
    case mL0:
        return "L1";
    case mL2:
        return "L01";
    case mL3:
        return "L001";
    case mNumInc:
        return "100";
    default:
        return {};
    }
}

// The mS and mL methods share branches because the prefix is kept from `text`. `increment` counts
// for mNumInc alone: 100 with 10 gives 110, and a text that is no integer starts again at 100.
QString NumeroSuivantSelonMethode(const QString& text, TMethodeNum method, int increment)
{
    using enum TMethodeNum;
    switch (method) {
    case mnNone:
    case mS0:
    case mL0:
        return NumeroSuivantFormate(text, 0);
    case mS2:
    case mL2:
        return NumeroSuivantFormate(text, 2);
    case mS3:
    case mL3:
        return NumeroSuivantFormate(text, 3);
    case mNumInc:
        if (const auto number = LireEntier(text))
            return QString::number(checkedAdd(*number, increment));
        return TexteStyleNumero(method);
    default:
        return {};
    }
}

QString CaractereSeparateurFolio(int index)
{
    constexpr std::array<const char*, folioSeparatorCount> separators{"", "/", "-", ".", ",", ";"};
    // The range is tested first, as std::array's operator[] does not check its index.
    return index >= 0 && index < folioSeparatorCount ? separators[index] : "";
}

// `folio` counts from 0, hence the + 1. By order, folio 2 and number 7 with widths 2 and 3 and
// separator index 3 give 03.007. In the other modes `prefix` goes in as it stands, without
// padding; without Formatage both widths are 1.
QString ComposerNumeroFolio(int folio, int number, const QString& prefix, TGestionNumeroFolio mode,
                            const TOptionFolNum& format)
{
    const auto padded = [&](int value, int digits) {
        return TexteNumeroFormat(value, format.Formatage ? digits : 1);
    };
    const bool byOrder = mode == TGestionNumeroFolio::gnfOrdre;
    return (byOrder ? padded(folio + 1, format.NbChiffreFolio) : prefix) +
           CaractereSeparateurFolio(format.IndexSeparateur) +
           padded(number, format.NbChiffreNumero);
}

} // namespace quimbel
