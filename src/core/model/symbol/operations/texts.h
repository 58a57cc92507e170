#pragma once

#include "core/foundation/style/color.h"
#include "core/model/object/text_slot.h"

#include <QString>

// The texts of a symbol and their fonts. What applies to the fonts of any object is in
// object/fonts.h.

namespace quimbel {

class TMiniDessin;
class TSymbole;
struct TModificationLienXLS;

/// Its fields and free texts (shown), its maker's references, links and cabinet symbol
/// (references), its designator and comment (notes), in that order.
void forEachTextSlot(TSymbole& symbol, const TextSlotVisitor& visit);

/// In the fields, the free texts, the maker's references, the links and the cabinet symbol's name.
void ChercherRemplacer(TSymbole& symbol, const QString& oldText, const QString& newText,
                       TReplaceFlags flags);
/// Whether one of those texts, the cabinet symbol's name apart, is that text as a whole.
bool ChercherTexte(const TSymbole& symbol, const QString& text, bool ignoreCase);
/// Rewrites the spreadsheet links of the fields and of the free texts.
void ModifierTexteCode(TSymbole& symbol, const TModificationLienXLS& change);

/// Replaces a text mini-drawing, or all of them, by a free text.
void ConvertirMdEnTexte_Un(TSymbole& symbol, const TMiniDessin& drawing, TColor color);
void ConvertirMdEnTexte_Tous(TSymbole& symbol, TColor color);

/// Gives the symbol font's present name to the fields that have its former one.
void ModifierPoliceAncienNomDrovank(TSymbole& symbol);
/// Completes the fonts of the fields that lack a name or a height.
void VerifierValiditePolice(TSymbole& symbol);
/// Which fonts are not installed, such as "+Ch: 1+Loc"; empty when all are.
QString missingFontSummary(const TSymbole& symbol);

} // namespace quimbel
