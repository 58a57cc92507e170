#pragma once

#include "core/model/wiring/rules/preliminary_checks.h"

#include <QString>

namespace quimbel {

class FolioDocument;

/// The texts of a check of the symbols' product references.
struct ProductCheckTexts {
    QString operation;
    QString fault;   ///< When some symbols have no product reference.
    QString count;   ///< Followed by their number.
    QString success; ///< When all have one.
};

/// A journalled operation of its own: lists, folio by folio, the symbols of the given kinds
/// that have no product reference, sums them up, then shows the journal. Gives their number.
int VerifierProduitSymbole(const FolioDocument& document, const TSetSpecialQH& kinds,
                           const ProductCheckTexts& texts);

} // namespace quimbel
