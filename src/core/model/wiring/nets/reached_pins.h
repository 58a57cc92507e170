#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

#include <functional>
#include <vector>

namespace quimbel {

class FolioDocument;
class TBroche;
class TSymbole;

/// Gives a text as it is shown, its link to a spreadsheet resolved. Null leaves texts as they are.
using LinkedText = std::function<QString(const QString&)>;

/// Which parts describe a reached pin.
struct PinDescription {
    bool folio = true;
    bool name = true;
    bool pin = true;
    QString potential = {};
    QString separator = QStringLiteral("-");
};

/// A pin that a net reaches.
struct TSymBro {
    const TSymbole* SAu = nullptr; ///< The symbol reached.
    const TSymbole* SBo = nullptr; ///< The terminal from which it was reached, if any.
    const TBroche* Bro = nullptr;

    bool IsPrioritaire() const;
    bool BrochePossibleSurMemeFolio() const;
    bool BrochePossibleSurAutreFolio() const;

    QString TexteInfo(const FolioDocument& document, const PinDescription& parts,
                      const LinkedText& linked = {}) const;
    QString TexteInfo_ChampTexte21() const;
};

using TListSymBro = std::vector<TSymBro>;

TListSymBro FiltrerSelonFolio(TListSymBro pins, int folio);

/// The sorts are stable.
void sortByFolioAndName(TListSymBro& pins);
/// Priority pins first, each group from the nearest to the furthest.
void TrierSelonPrioriteEtDistance(TListSymBro& pins, TPoint from);
/// By folio, then from the nearest to the furthest.
void TrierPourTenantAboutissant(TListSymBro& pins, TPoint from);

} // namespace quimbel
