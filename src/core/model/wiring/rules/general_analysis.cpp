/*
 * Runs the checks on the objects of a schematic and turns their findings into marks and journal
 * entries. The constructor fills the lookups of conductors, pins and junctions once, and the
 * checks called by run() share them. The overloads of report() for symbols and wires work out a
 * place and a description, then hand over to the first one, which adds the mark and writes the
 * journal.
 */
#include "core/model/wiring/rules/general_analysis.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/rules/preliminary_checks.h"

namespace quimbel {
namespace {

// A rule missing from this list is reported as a warning, so a new rule that counts as an error
// has to be added here.
bool isError(Rule rule)
{
    using enum Rule;
    constexpr std::array errors = {NameOfSupply,   NotSimulable,     PinOnPin,
                                   PinAlongWire,   OverlappingWires, MeetingWithoutJunction,
                                   LooseJunction,  LooseNumber,      NumberOnCrossing,
                                   LooseReference, LoneEntry,        EntryStart,
                                   EntryEnd,       DoubledCore};
    return std::ranges::find(errors, rule) != errors.end();
}

} // namespace

// The schematic, the options and the marks are kept by reference and must outlive this object.
GeneralAnalysis::GeneralAnalysis(const TSchema& schema, const TOptionVRE& options, TListVRE& marks)
    : schema_(schema), options_(options), marks_(marks),
      conductors_(schema.ListF.select(
          [](const TFilBus& wire) { return wire.IsFil() && !wire.HasLongueurNulle(); })),
      pins_(schema.ListS), junctions_(placesOf(schema.ListJ))
{
}

void GeneralAnalysis::run()
{
    checkNames();
    checkSimulation();
    checkCabinetViews();
    checkCabinetViewFiles();
    checkTerminalSymbols();
    checkStripTerminals();
    checkPins();
    checkConductors();
    checkCableLines();
    checkEntries();
    checkCableDefinitions();
    checkJunctions();
    checkNumbers();
    checkReferences();
}

QString GeneralAnalysis::folioText(int folio) const
{
    return TexteFolio(schema_, folio, TCodeFormatFolio::f_2p);
}

QString GeneralAnalysis::symbolPosition(const TSymbole& symbol) const
{
    return PositionSymbole(schema_, symbol, 1, {rFo, rVe, rHo, rPa, rCo});
}

QString GeneralAnalysis::symbolInfo(const TSymbole& symbol) const
{
    return symbol.Nom() + ": " + symbolPosition(symbol) + ", " + symbol.Divers.Fichier.Fichier;
}

void GeneralAnalysis::report(Rule rule, FolioPoint place, const QString& message,
                             const QString& info)
{
    const TVREType type = isError(rule) ? TVREType::vreER : TVREType::vreAV;
    if (!marks_.AjouterVre(place.folio, place.point, type, message))
        return;

    // The mark was given the message with its bars; the journal gets it through
    // RemplacerBarreParEspace.
    QStringList lines = {
        locatedLine(schema_, place.point, place.folio, RemplacerBarreParEspace(message))};
    if (!info.isEmpty())
        lines << "( " + info + " )";
    if (isError(rule))
        JournalErreurImportante(true, lines);
    else
        JournalAvertissement(true, lines);
    // Read after AjouterVre, so that the size counts the new mark.
    journal().Lien_VRE(marks_.size());
}

void GeneralAnalysis::report(Rule rule, const TSymbole& symbol, const QString& message)
{
    report(rule, {symbol.Folio, symbol.Origine}, message, symbolInfo(symbol));
}

// The caller chooses the point, as a finding can sit anywhere along a wire, whereas a symbol is
// marked at its origin.
void GeneralAnalysis::report(Rule rule, const TFilBus& wire, TPoint point, const QString& message)
{
    report(rule, {wire.Folio, point}, message, wire.TexteInfo(folioText(wire.Folio)));
}

} // namespace quimbel
