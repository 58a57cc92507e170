#pragma once

#include "core/model/document/document_header.h"
#include "core/model/wiring/numbering/numbering_method.h"

#include <optional>

namespace quimbel {

/// The next number, with as many digits: KM09 gives KM10. Nothing without a trailing number.
std::optional<QString> IncrementerNumeroFinal(const QString& text);

/// These three return a text that has no trailing number as it is.
QString NumeroFinalSuivant(const QString& text);
/// Padded to `digits` when that is 2 to 5.
QString NumeroSuivantFormate(const QString& text, int digits);
/// The same, `skipped` numbers further on.
QString NumeroSuivantIncrement(const QString& text, int digits, int skipped);
/// The cabinet's: padded only when `digits` is 2 or 3.
QString NumeroSuivantIncrementMK(const QString& text, int digits, int skipped);

/// The first wire number of a method; empty for those that have no fixed one.
QString TexteStyleNumero(TMethodeNum method);
/// Empty for the methods that go by folio or by a personal style.
QString NumeroSuivantSelonMethode(const QString& text, TMethodeNum method, int increment);

inline constexpr int folioSeparatorCount = 6;
/// An index that is out of range stands for no separator.
QString CaractereSeparateurFolio(int index);

/// A wire number such as "03.007". `prefix` is the folio's name or number, for those two modes.
QString ComposerNumeroFolio(int folio, int number, const QString& prefix, TGestionNumeroFolio mode,
                            const TOptionFolNum& format);

} // namespace quimbel
