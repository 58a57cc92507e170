#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// Turns clockwise about a point and puts the fields back under the first.
void turnSymbol(TSymbole& symbol, TPoint centre, int angle);

// Whole-symbol changes. Each is one undo step; a question answered No leaves none.
void MenuRotation(TChild& window, int angle, bool ask);
void MenuMiroir(TChild& window, bool horizontal);
/// Twice as large, or half as large.
void MultiplierTaille(TChild& window, bool grow);
void setPinLengths(TChild& window, int millimetres);
void MenuModifierCouleurs(TChild& window);
void placeFieldsUnderFirst(TChild& window, bool hiddenToo);
/// Field 1 to the point, the others under it.
void placeFirstField(TChild& window, TPoint point);
void moveSymbol(TChild& window, TPoint offset, const QString& message);
void toggleDisplayFlag(TChild& window, bool TDivers::*flag);
void centreSymbolOrigin(TChild& window);
void placeSymbolOrigin(TChild& window, TPoint point);
void placeTableOrigin(TChild& window, TPoint point);

void MenuSupprimerContour(TChild& window);
void MenuSupprimerBroches(TChild& window);
void MenuSupprimerMiniDessin(TChild& window);
void MenuSupTexte(TChild& window);

void bindSymbolCommands(const Binder& bind);

} // namespace quimbel::plenor
