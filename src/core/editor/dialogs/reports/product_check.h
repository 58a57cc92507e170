#pragma once

#include <QString>

#include <functional>

namespace quimbel {

class FolioDocument;
class TSymbole;

/// The texts of a check of the symbols' product references.
struct ProductCheckTexts {
    QString operation;
    QString fault;   ///< When some symbols have no product reference.
    QString count;   ///< Followed by their number.
    QString success; ///< When all have one.
};

/// Journals, folio by folio, the symbols that `checked` keeps and that have no product
/// reference, then shows the journal. Gives their number.
int VerifierProduitSymbole(const FolioDocument& document,
                           const std::function<bool(const TSymbole&)>& checked,
                           const ProductCheckTexts& texts);

} // namespace quimbel
