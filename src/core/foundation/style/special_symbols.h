#pragma once

#include <QString>

namespace quimbel {

/// The suite's variant of Arial, in which three characters are drawn as Greek letters.
inline constexpr QStringView specialSymbolsFont = u"Arial quimbel";

enum class SpecialSymbol { Ohm = 1, Sigma, Phi };

/// The character that a text in that font stores for the symbol.
QChar storedCharacterOf(SpecialSymbol symbol);
/// The text with Ω, Σ and Φ in place of those characters.
QString withSpecialSymbols(QString text);

/// Asks, unless the user has silenced the question, whether a field may change to that font in
/// order to take the symbol.
bool VerifierPoliceSymbolesSpeciaux(const QString& fontName, SpecialSymbol symbol);

} // namespace quimbel
