#pragma once

// The checks that generators and dialogs run before their work.

#include "core/foundation/geometry/point.h"
#include "core/model/symbol/special_kind.h"

#include <QStringList>

#include <set>

namespace quimbel {

class FolioDocument;
class TSchema;
class TSetFolio;

using TSetSpecialQH = std::set<TSpecialQH>;

/// These list in the journal what has no product, and return how many. The title of the symbols'
/// list is the schematic's unless another is given.
int VerifierProduitSymbole(const FolioDocument& document, const TSetSpecialQH& kinds,
                           const QString& title = {});
int VerifierProduitDefCable(const TSchema& schema);

/// One line per conductor that is neither horizontal, vertical nor at 45°.
QStringList VerifierSiFilOblique(const TSchema& schema, const TSetFolio& folios);
/// Before an operation that follows potentials: when the folios hold oblique wires, asks whether
/// to go on anyway. On No the journal lists them: on a page of its own headed with `operation`,
/// or, with no operation, in the report being written. `intro` starts the question.
bool acceptsObliqueWires(const TSchema& schema, const TSetFolio& folios,
                         const QString& operation = {}, const QString& intro = {});

/// A report of its own on the cores that a cable names twice, shown unless the caller asks first.
/// Returns the number of findings.
int VerifierDoublonNotationDefCable(const TSchema& schema, bool show = true);

/// "Folio: 02 - Commande / Position: B4 / " and the text.
QString locatedLine(const TSchema& schema, TPoint point, int folio, const QString& text);

} // namespace quimbel
