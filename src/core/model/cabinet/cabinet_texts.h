#pragma once

#include <QString>

// The texts that a cabinet has beyond those of every document of folios (document/folio_text.h,
// position_text.h, object_text.h, field_text.h).

namespace quimbel {

class TArmoire;
class TAvecFolio;

/// The status bar's text of the active folio, then its scale: "3/5 - Platine [ Ech: 0.5 ]".
QString TexteFolioVisibleAvecEchelle(const TArmoire& cabinet);
/// Of a mounted symbol: "F01 - B4: Symbole KM1 ( Bobine )"; nothing for other objects.
QString PositionObjet(const TArmoire& cabinet, const TAvecFolio& object);

} // namespace quimbel
