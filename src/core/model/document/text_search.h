#pragma once

#include "core/foundation/geometry/point.h"

#include <QStringList>

#include <vector>

namespace quimbel {

class FolioDocument;
class TAvecFolio;

/// A text of a document that answers a search.
struct FoundText {
    const TAvecFolio* object = nullptr; ///< Null for a revision, which lies nowhere.
    int folio = 0;
    TPoint place;
    QString line; ///< "Folio 02 - B4: Symbole: KM1 ( Champ 1 )".
};

/// The texts of those kinds of the text walk, kind by kind, in list order. Letter case is ignored.
std::vector<FoundText> searchTexts(const FolioDocument& document, const QStringList& kinds,
                                   const QString& wanted, bool wholeText);

} // namespace quimbel
