#pragma once

#include <optional>
#include <vector>

namespace quimbel {

class TFilBus;
class TListSym;

/// The pieces to add in place of a wire just drawn, so that it stops at the pins of the symbols it
/// runs through. Nothing when it is to be added whole.
std::optional<std::vector<TFilBus>> CouperFilSiSymbole(const TListSym& symbols,
                                                       const TFilBus& wire);

/// The visible pins at the two ends of the wire.
int NbBrocheRelierAuFil(const TListSym& symbols, const TFilBus& wire);

} // namespace quimbel
