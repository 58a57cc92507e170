#pragma once

#include "core/model/symbol/list/symbol_filters.h"

#include <vector>

namespace quimbel {

class FolioDocument;

/// The symbols that share a name, in groups of two or more: one pass, by hashing the names, which
/// compare exactly. Each group is in folio order; groups come in the order of their first symbol.
std::vector<ConstSymbols> symbolsOfSameName(const ConstSymbols& symbols);

/// Writes each group into the journal, headed by its name and count, one line per symbol with its
/// position and description. Gives the number of groups.
int ChercherDoublons(const FolioDocument& document, const ConstSymbols& symbols,
                     const QString& heading);

} // namespace quimbel
