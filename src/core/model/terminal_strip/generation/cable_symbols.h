#pragma once

#include "core/model/terminal_strip/generation/strip_links.h"

namespace quimbel {

class TDefCable;
class TSchema;
class TerminalCableCores;
struct TerminalAnalysis;

/// The 14 things that a field of a generated cable symbol may take from its cable.
QStringList cableInformationChoices(const QStringList& fieldNames);
QString TexteInfoCable(const TDefCable& cable, int choice);

/// Why no cable symbol can be made with these options, or nothing.
QStringList cableSymbolFault(const StripGenerationSettings& settings);

/// The cables whose cores reach terminals of several strips, which one strip per folio would set
/// apart. Asked before any strip is built.
QStringList cablesAcrossStrips(const TerminalAnalysis& analysis, const TerminalCableCores& cores);
void reportCablesAcrossStrips(const TSchema& schema, const QStringList& cables);

/// One cable symbol per run of link ends of the same cable, along each strip.
int GenererSymbolesCables(TSchema& schema, const StripGenerationSettings& settings,
                          const TerminalAnalysis& analysis, const TerminalCableCores& cores,
                          std::vector<CableSymbolPoint> points);

} // namespace quimbel
