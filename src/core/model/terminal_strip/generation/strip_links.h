#pragma once

#include "core/model/terminal_strip/generation/strip_filters.h"

// The short wires drawn in front of the levels of a generated strip, with their numbers or the
// names of the equipment that they lead to.

namespace quimbel {

class NetSearch;
class TBornier;
class TListGenBorne;
class TSchema;
class TSymbole;
struct TerminalAnalysis;

/// Where a cable symbol may gather the ends of links.
struct CableSymbolPoint {
    QString strip;
    int folio = 0;
    TPoint point;
    QString terminalSymbol; ///< The name of the level's terminal symbol.
};

/// What the automatic mode knows of the terminals; all null in manual mode.
struct LinkSources {
    const TListGenBorne* analysed = nullptr; ///< In the order of the strip's terminals.
    const TerminalAnalysis* analysis = nullptr;
    const NetSearch* nets = nullptr;
    const LinkFilter* filter = nullptr;
    std::vector<CableSymbolPoint>* cablePoints = nullptr; ///< Null when none are wanted.
    bool cablePointsSecondSide = true;
};

/// What a field text says of the equipment that a terminal symbol leads to, and how it was chosen.
struct ConnectedEquipment {
    QString text;
    QString reason;
    const TSymbole* symbol = nullptr;
    QString pin;
};

/// "[Non trouvé]" for no symbol, "[Non défini]" for one wired to nothing that fits.
ConnectedEquipment ChercherTexteMaterielConnecte(const TSchema& schema, const LinkSources& sources,
                                                 const StripLinks& links,
                                                 const QString& terminalSymbol, bool inside);

/// Makes room in the schematic's lists for the links of `levels` levels, before the first strip is
/// linked.
void reserveLinks(TSchema& schema, const StripLinks& links, int levels, const LinkSources& sources);

/// Adds links, numbers and texts to the schematic for every level but the reserved ones.
void AjouterLiaisons(TSchema& schema, const TBornier& strip,
                     const StripGenerationSettings& settings, const LinkSources& sources);

} // namespace quimbel
