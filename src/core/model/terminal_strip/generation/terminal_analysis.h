#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/symbol/position_format.h"
#include "core/model/terminal_strip/generation/analysed_terminals.h"
#include "core/model/terminal_strip/generation/strip_filters.h"

#include <memory>

namespace quimbel {

class NetSearch;
class TSchema;
class TTabString;

/// The strips found among the terminal symbols of the chosen folios, by name.
struct TerminalAnalysis {
    struct Strip {
        QString name;
        TListGenBorne terminals;
    };

    std::vector<Strip> strips;
    std::vector<const TSymbole*> badNames;
    /// The valid terminal symbols, by name: what the levels are checked against.
    QHash<QString, const TSymbole*> validSymbols;
    /// The centre of each terminal symbol listed, measured once for all the reports that place
    /// it: at the size of a large schematic its drawing is out of the caches by the next report.
    QHash<const TSymbole*, TPoint> centres;
    int accepted = 0;
    int duplicates = 0; ///< Fatal: nothing is generated.

    Strip* strip(const QString& name);
    const Strip* strip(const QString& name) const;
    Strip& addStrip(const QString& name);
    /// Two integer names compare as integers, others without letter case.
    void sortStrips();
    int terminalCount() const;
    /// Lets the strips and their terminals go, once they are built; the symbols and their centres
    /// stay.
    void releaseStrips();
    /// In a format of `PositionSymbole`, from the centre kept if the symbol was listed.
    QString position(const TSchema& schema, const TSymbole& symbol, int format,
                     TSetAffPosition parts = {}) const;

private:
    QHash<QString, int> byName_; ///< Case folded.
};

/// The potential of each terminal symbol, from the nets of the whole schematic.
using TerminalPotentials = QHash<const TSymbole*, QString>;
TerminalPotentials NumeroterPotentiels(const NetSearch& nets, const StripLinks& links);

/// Collects, reports and parses the terminal symbols that the filter takes. Changes nothing.
TerminalAnalysis analyseTerminals(const TSchema& schema, const StripGenerationSettings& settings,
                                  const StripFilter& filter, const TerminalPotentials& potentials);

/// Gives every terminal of a strip as many levels as its largest one, reserving those without
/// symbol.
void AjouterEtagesAbsents(TerminalAnalysis& analysis);

/// The detailed reports of what was found, with the missing numbers of each strip.
void JournalBorniersTrouves(const TSchema& schema, TerminalAnalysis& analysis,
                            const StripGenerationSettings& settings, bool reserved);
void JournalErreursSymboles(const TSchema& schema, const TerminalAnalysis& analysis);
/// What a simulation reports, and also a run stopped by duplicates.
void JournalSimulation(const TSchema& schema, TerminalAnalysis& analysis,
                       const StripGenerationSettings& settings);
TTabString TableauAnalyse(const TSchema& schema, const TerminalAnalysis& analysis,
                          const StripGenerationSettings& settings);

} // namespace quimbel
