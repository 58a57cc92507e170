#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

#include <vector>

namespace quimbel {

class TAvecFolio;
class TSchema;

/// A text of a schematic that answers a search.
struct FoundText {
    const TAvecFolio* object = nullptr; ///< Null for a revision, which lies nowhere.
    int folio = 0;
    TPoint place;
    QString line; ///< "Folio 02 - B4: Symbole: KM1 ( Champ 1 )".
};

/// Kind by kind, in list order. Letter case is ignored.
std::vector<FoundText> searchTexts(const TSchema& schema, const QString& wanted, bool wholeText);

} // namespace quimbel
