#pragma once

#include <QString>

// What the information panel and the journal say of a symbol.

namespace quimbel {

class TSymbole;
struct TMarge;

/// One line, with the folio named by its position. With the name KM1, the value 24V and the file
/// Bobine, the codes give:
///
///     0  KM1, 24V                         5  KM1 - Bobine
///     1  KM1, 24V (Folio 2)               6  KM1, 24V ( Bobine )
///     2  KM1, 24V   [ Symbole lié:2  ]    7  Symbole KM1 ( Bobine )
///     3  KM1, 24V   [ Porte:4  ]          8  Folio 2: KM1, Bobine [maître]
///     4  KM1                              9  Folio 2: KM1, Bobine
QString TexteInfo_sansGNF(const TSymbole& symbol, int code);
/// The same with the folio's text given, such as "Folio 2".
QString describeSymbol(const TSymbole& symbol, int code, const QString& folioText);

QString TexteDivers(const TSymbole& symbol);
QString TexteChamp(const TSymbole& symbol, int number);
/// The fonts that the format painter would copy.
QString TexteInfo_MEF(const TSymbole& symbol);
QString TexteVersion(const TSymbole& symbol);
QString TexteSpecial(const TSymbole& symbol);
QString TexteBrochePrioritaire(const TSymbole& symbol);
/// "[A]".
QString TextePorteActive(const TSymbole& symbol);
/// The gate's letter and its pins. A bad index is an Error.
QString TextePorte(const TSymbole& symbol, int gate);
/// "12.5 x 10 mm"; empty for a symbol without a drawing.
QString TexteTaille(const TSymbole& symbol);

QString TexteVueArmoire(const TSymbole& symbol);
QString TexteMarge(const TMarge& margins);
/// The left and the right one, in whole millimetres: "[10|2]".
QString TexteMargeBref(const TMarge& margins);

} // namespace quimbel
