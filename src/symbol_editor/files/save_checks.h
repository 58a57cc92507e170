#pragma once

#include <QString>

namespace quimbel {
class TSymbole;
}

namespace quimbel::plenor {

struct TVerification;

/// The questions asked before a save, in order; each may stop it. False when the user said No.
/// `inMils` chooses the pitch on which pins are checked.
bool passesSaveChecks(const TSymbole& symbol, bool inMils, const TVerification& rules);

/// Why a symbol without pins is unusual.
QString noPinText();

/// Takes out the outlines of no length, which the file must not keep. Gives how many went.
int removeZeroLengthOutlines(TSymbole& symbol);
void reportRemovedOutlines(int count);

/// What the file keeps of where it is: its path, its library, its size code.
void prepareForWriting(TSymbole& symbol, const QString& path);

/// "Ce symbole comporte beaucoup de contours." with the counts, for a drawing too heavy to show
/// quickly in the other programs.
QString TexteAvertissementNombreContours(const TSymbole& symbol);

} // namespace quimbel::plenor
