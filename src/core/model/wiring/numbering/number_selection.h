#pragma once

#include "core/model/object/text_sort_mode.h"
#include "core/model/wiring/wire_number.h"

#include <QStringList>

namespace quimbel {

class TListFBu;

/// The sorts are stable. In the natural order, K2 comes before K10.
void sortNumbersByText(Numbers& numbers, TTriAlpha mode);
void sortNumbersByFolio(Numbers& numbers);
void sortNumbersByFolioThenText(Numbers& numbers);
/// By the lowest folio on which each text appears among `all`.
void TrierSelonFolioDepart(Numbers& numbers, const TListNum& all);

/// The first number of each text, letter case ignored.
Numbers distinctNumbers(const Numbers& numbers);
bool NumeroTousIdentique(const Numbers& numbers);
QString ListeNumeroInfo(const Numbers& numbers);

void AjouterParenthese(const Selection<TNumero>& numbers);
void ModifierTous(const Selection<TNumero>& numbers, QString text);

/// Which numbers take the font of another, and how.
struct NumberFontCopy {
    enum class Scope { SameText = 1, SameFolio, All };

    Scope scope = Scope::All;
    bool horizontal = true;
    bool vertical = true;
    bool keepAngle = false;
    bool followWire = false; ///< The angle becomes that of the wire under the number.
};

void ModifierPolice(TListNum& numbers, TNumero model, const NumberFontCopy& copy,
                    const TListFBu& wires);

} // namespace quimbel
