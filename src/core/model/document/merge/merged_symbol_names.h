#pragma once

#include "core/model/document/merge/document_merge.h"

#include <QString>

#include <functional>

namespace quimbel {

class TListSym;
class TSymbole;

/// Gives the symbols of an added document their names by the option, before they join the
/// target, and tells the journal. `describe` gives the line of a target's symbol; `heading`
/// names the added symbols in it.
void nameAddedSymbols(const TListSym& target, TListSym& added, TNomSymboleFusion naming,
                      const std::function<QString(const TSymbole&)>& describe,
                      const QString& heading);

} // namespace quimbel
