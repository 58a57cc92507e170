#pragma once

#include "core/model/cabinet/mounted_symbols.h"

#include <QString>

#include <vector>

namespace quimbel {
class TRail;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;

/// One way of joining the symbols of a rail, as its pop-up offers it.
struct JoiningChoice {
    QString caption;
    bool AvecMarge = false;
    bool AvecY = false;
};

const std::vector<JoiningChoice>& joiningChoices();

/// Packs the symbols standing on the rail side by side at the folio's scale, as one undo step
/// named for the choice.
void JoindreSymboles(CabinetHost& host, const TRail& rail, const JoiningChoice& choice);

/// The rail's pop-up: the choice taken, if any, is applied.
void MenuJoindreRail(CabinetHost& host, const TRail& rail);

} // namespace quimbel::mokran
