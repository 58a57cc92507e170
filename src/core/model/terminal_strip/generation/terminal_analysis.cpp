/*
 * Turns the terminal symbols of the chosen folios into strips, terminals and levels, and reports
 * the result in the journal and in a table. `analyseTerminals` collects and sorts the symbols,
 * applies the filter and fills a `TerminalAnalysis`, using the potentials that
 * `NumeroterPotentiels` drew from the nets beforehand. The reports then read that analysis and
 * also count problems in it, so the synthesis comes last. Absent levels must be reserved before
 * the reports run. The analysis points at symbols of the schematic, whose list must stay unchanged
 * while it is in use.
 */
#include "core/model/terminal_strip/generation/terminal_analysis.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/table/string_table.h"
#include "core/model/terminal_strip/generation/designation_ranks.h"
#include "core/model/wiring/nets/net_search.h"

#include <span>

namespace quimbel {
namespace {

/// A report of missing numbers names no more runs than this.
constexpr int listedNumberRuns = 40;
constexpr int tableColumnWidth = 2500;
// For the last two columns of the table, when the far ends are asked for.
constexpr int farEndColumnWidth = 4000;

// Goes through the analysis to reuse the centre already computed for the symbol.
QString positionOf(const TSchema& schema, const TerminalAnalysis& analysis, const TSymbole& symbol)
{
    return analysis.position(schema, symbol, 1);
}

QString folioLabel(const TSchema& schema, int folio)
{
    return TexteFolio(schema, folio, TCodeFormatFolio::f_space);
}

// The drawing is read from the text of the symbol's field 2. It comes with its leading space, or
// as an empty text, so callers can append it without a test.
QString drawingPart(const TSymbole& symbol)
{
    const TDessinBorne drawing = DessinBorneDepuisTexte(symbol.Champ[2].Text);
    return drawing == TDessinBorne::dbAucun ? QString() : " [" + TexteDessinBorne(drawing) + "]";
}

// One terminal symbol during the analysis. The pointer refers to the schematic's own list, and the
// centre is computed once here for the later position texts. The ranks stay 0 until
// `rankDesignations` has run, and mean nothing for a name that did not parse.
struct CollectedSymbol {
    const TSymbole* symbol;
    ParsedTerminalName parsed;
    TPoint centre;
    int stripRank = 0;
    int numberRank = 0;
};

/// By strip, number and level, as names are read; names that do not parse go last, by name.
bool designationOrder(const CollectedSymbol& a, const CollectedSymbol& b)
{
    // Exactly one of the two parsed, and that one goes first. Past this test both are in the same
    // case, so the ranks are compared only between parsed names.
    if (bool(a.parsed) != bool(b.parsed))
        return bool(a.parsed);
    if (!a.parsed)
        return ComparerRepere(a.symbol->Nom(), b.symbol->Nom()) < 0;
    if (a.stripRank != b.stripRank)
        return a.stripRank < b.stripRank;
    if (a.numberRank != b.numberRank)
        return a.numberRank < b.numberRank;
    return a.parsed.Etage < b.parsed.Etage;
}

/// A document holds few distinct strip names and terminal numbers for many terminals: they are
/// ranked once rather than compared as texts at every step of the sort.
void rankDesignations(std::vector<CollectedSymbol>& collected)
{
    DesignationRanks strips;
    DesignationRanks numbers;
    for (const CollectedSymbol& found : collected) {
        if (!found.parsed)
            continue;
        strips.add(found.parsed.Bornier);
        numbers.add(found.parsed.Borne);
    }
    // Ranks exist only once all names are in, hence the two passes over the symbols: one to add,
    // one to read back.
    strips.rank();
    numbers.rank();
    for (CollectedSymbol& found : collected) {
        if (!found.parsed)
            continue;
        found.stripRank = strips.of(found.parsed.Bornier);
        found.numberRank = numbers.of(found.parsed.Borne);
    }
}

// Takes the terminals of the chosen folios whether or not their names parse; `addCollected` sorts
// out the bad names later. The sort is stable, so symbols with the same designation keep the order
// of the schematic's list, which decides which one is met first as a duplicate.
std::vector<CollectedSymbol> collectTerminals(const TSchema& schema, const TSetFolio& folios,
                                              QChar separator)
{
    std::vector<CollectedSymbol> collected;
    for (const TSymbole& symbol : schema.ListS) {
        if (symbol.IsBorne() && folios.contains(symbol.Folio))
            collected.push_back({&symbol, symbol.IsBorneFR(separator), symbol.Centre()});
    }
    rankDesignations(collected);
    std::ranges::stable_sort(collected, designationOrder);
    return collected;
}

bool extracted(const TSymbole& symbol, const StripFilter& filter, QChar separator)
{
    switch (filter.extraction) {
    case StripExtraction::all:
        return true;
    case StripExtraction::listed:
        return AbrUserFRDansFiltre(symbol, filter.names, separator);
    case StripExtraction::single:
        // The single strip is the first name of the filter, which must therefore not be empty.
        return DansFiltre(symbol, filter.names.front(), separator, filter.lowest, filter.highest);
    }
    return false;
}

void reportExtraction(const StripFilter& filter)
{
    Journal& out = journal();
    // Without a filter there is nothing to explain, and the journal gets no heading.
    if (filter.extraction == StripExtraction::all)
        return;
    out.SousTitre(tr("Analyse des symboles bornes du schéma: "),
                  tr("Utilisation d'un filtre pour l'extraction"));
    if (filter.extraction == StripExtraction::listed) {
        out.Texte(tr("Liste des borniers extraits: "));
        out.Texte(filter.names);
    } else {
        out.Texte(tr("Bornier extrait: ") + filter.names.front());
        out.Texte(
            tr("Intervalle des bornes extraites: %1 à %2").arg(filter.lowest).arg(filter.highest));
    }
    out.LigneVide();
}

void reportDuplicate(const TSchema& schema, const TerminalAnalysis& analysis,
                     const TDesignBorne& designation, const TSymbole& symbol,
                     const TSymbole& previous)
{
    JournalErreurFatale(
        true, {tr("Nom de symbole borne et/ou étage dupliqué"),
               tr("Bornier %1, Borne %2, Etage %3")
                   .arg(designation.Bornier, designation.Borne)
                   .arg(designation.Etage),
               tr("Symbole borne 1: ") + symbol.Nom() + ": " + positionOf(schema, analysis, symbol),
               tr("Symbole borne 2 ( dupliqué ): ") + previous.Nom() + ": " +
                   positionOf(schema, analysis, previous)});
}

/// `stripRoom` is how many terminals a new strip makes room for.
void AjouterSymboleBorne(const TSchema& schema, TerminalAnalysis& analysis, const TSymbole& symbol,
                         const TDesignBorne& designation, const QString& potential, int stripRoom)
{
    TerminalAnalysis::Strip* strip = analysis.strip(designation.Bornier);
    if (!strip) {
        strip = &analysis.addStrip(designation.Bornier);
        // Reserved once, when the strip is created. Each symbol adds at most one terminal, so the
        // symbols left in the strip are an upper bound, and the filter can only lower the real
        // number.
        strip->terminals.reserve(stripRoom);
    }
    TGenBorneFR* terminal = strip->terminals.BorneExiste(designation.Borne);
    if (!terminal)
        terminal = &strip->terminals.add(designation.Bornier, designation.Borne);
    // In the terminal's own designation this field counts the symbols received, whereas
    // `designation.Etage` is the level of this symbol. Symbols for levels 1 and 3 thus raise it by
    // two. The reports take 1 to mean a simple terminal and then leave out the level.
    ++terminal->DesignBorne.Etage;

    TGenBorneEtage& level = terminal->Etage[designation.Etage];
    // Must come before the level is written below: the report needs the symbol that held it until
    // now. The later symbol then takes the level, and the earlier one remains only in the report.
    if (terminal->EtageUtilise(designation.Etage)) {
        terminal->InfoSiErreur = tr("Erreur importante: Nom de symbole borne et/ou étage dupliqué");
        reportDuplicate(schema, analysis, designation, symbol, *level.SymboleBorne);
        ++strip->terminals.NbProbleme;
        ++analysis.duplicates;
    }
    terminal->TypeEtage[designation.Etage] = TTypeEtage::teSymboleExiste;
    level.SymboleBorne = &symbol;
    level.Potentiel = potential;
}

/// For each symbol collected, how many from it on share its strip's rank: at most the terminals
/// that its strip still receives.
std::vector<int> symbolsLeftInStrip(std::span<const CollectedSymbol> collected)
{
    std::vector<int> left(collected.size(), 1);
    // Runs backwards so that each entry extends the count of the next. Strip ranks 0, 0, 0, 1 give
    // 3, 2, 1, 1. A name that did not parse keeps 1, and a list of none or one never enters the
    // loop.
    for (std::size_t index = collected.size(); index-- > 1;) {
        const CollectedSymbol& found = collected[index - 1];
        const CollectedSymbol& next = collected[index];
        if (found.parsed && next.parsed && found.stripRank == next.stripRank)
            left[index - 1] = left[index] + 1;
    }
    return left;
}

/// A symbol that the filter takes: a level of its terminal if its name parses, else a bad name.
void addCollected(const TSchema& schema, TerminalAnalysis& analysis, const CollectedSymbol& found,
                  const TerminalPotentials& potentials, int stripRoom)
{
    const TSymbole& symbol = *found.symbol;
    // Counts what the filter took, so a symbol with a bad name is included.
    ++analysis.accepted;
    if (found.parsed) {
        // A symbol that has no entry among the potentials falls back on the text it carries
        // itself.
        AjouterSymboleBorne(schema, analysis, symbol, found.parsed,
                            potentials.value(&symbol, symbol.ChaineSorvig), stripRoom);
        analysis.validSymbols.insert(symbol.Nom(), &symbol);
        return;
    }
    JournalAvertissement(true, {folioLabel(schema, symbol.Folio) + ": " + tr("Alerte") + ": " +
                                symbol.Nom() + ": " + TexteErreurNomBorne(found.parsed.error)});
    // Kept apart from the strips, for the list of errors that `JournalErreursSymboles` writes.
    analysis.badNames.push_back(&symbol);
}

/// Lets a parsed name's texts go while they are at hand: freed with the list, in the order of the
/// designations, each would be read back from memory.
void releaseTexts(TDesignBorne& designation)
{
    designation.Separateur = {};
    designation.Bornier = {};
    designation.Borne = {};
}

void reportMissingNumbers(const QString& strip, TListGenBorne& terminals)
{
    // With no number above zero there is no sequence in which a gap could be found.
    if (terminals.NumeroBorneMax() <= 0)
        return;
    const std::vector<NumberRun> runs = terminals.numberRuns();
    qint64 missing = 0;
    // Only absent runs count, with both ends included. Runs 1 to 2 present, 3 to 4 absent and 5
    // present give 4 - 3 + 1 = 2 missing numbers.
    for (const NumberRun& run : runs)
        missing += run.present ? 0 : run.last - run.first + 1;
    if (missing == 0)
        return;

    // One problem for the strip, however many numbers are missing.
    ++terminals.NbProbleme;
    Journal& out = journal();
    out.Texte(tr("Certains numéros de bornes sont absents"), clRed, fsBold);
    // Present and absent runs share the limit. With 45 runs, 40 are listed and the closing line
    // announces 5 more; the total of missing numbers still covers them all.
    const int listed = std::min<int>(int(runs.size()), listedNumberRuns);
    for (int index = 0; index < listed; ++index) {
        const NumberRun& run = runs[index];
        const QString numbers = run.first == run.last
                                    ? tr("Borne %1").arg(run.first)
                                    : tr("Bornes %1 à %2").arg(run.first).arg(run.last);
        if (run.present)
            out.Texte(numbers + ": " + tr("Numéro de borne présent"));
        else
            out.Texte(numbers + ": " + tr("Numéro de borne absent"), clRed);
    }
    if (listed < int(runs.size()))
        out.Texte(tr("... ( %1 intervalles de plus )").arg(runs.size() - listed));
    JournalAvertissement(true,
                         {tr("Bornier ") + strip, tr("Certains numéros de bornes sont absents"),
                          tr("Nombre de numéros de bornes absents: %1").arg(missing)});
}

/// The texts of the list of found strips that recur for every terminal, translated once a list.
struct FoundTerminalCaptions {
    QString simple = tr("Borne %1 / Borne simple ( 1 étage )");
    QString levels = tr("Borne %1 / Nombre d'étage de la borne: %2");
    QString terminal = tr("Borne ");
    QString potential = tr(" ( Potentiel %1 )");
    QString level = tr(", Etage %1");
    QString reserved = tr("Ajouté & Réservé");
};

// Builds the line of a level in use: number, potential if it is the label, level if the terminal
// has several, then the symbol with its drawing and position.
QString levelLine(const TSchema& schema, const TerminalAnalysis& analysis,
                  const TGenBorneFR& terminal, int level, const StripGenerationSettings& settings,
                  const FoundTerminalCaptions& captions)
{
    QString line = captions.terminal + terminal.DesignBorne.Borne;
    const TGenBorneEtage& found = terminal.Etage[level];
    if (settings.autoStrips.label == TerminalLabel::potential)
        line += captions.potential.arg(found.Potentiel);
    if (terminal.DesignBorne.Etage != 1)
        line += captions.level.arg(level);
    // A level in use without a symbol is one that `AjouterEtagesAbsents` reserved.
    if (found.SymboleBorne) {
        line += drawingPart(*found.SymboleBorne);
        line += " ( " + found.SymboleBorne->Nom() + ": " +
                positionOf(schema, analysis, *found.SymboleBorne) + " )";
    } else {
        line += " " + captions.reserved;
    }
    return line;
}

void reportUnusedLevels(const TSchema& schema, const TerminalAnalysis& analysis,
                        const QString& strip, TListGenBorne& terminals, const TGenBorneFR& terminal)
{
    Journal& out = journal();
    out.Texte(tr("Cette borne contient des étages non utilisés: "), clRed, fsBold);
    // Stops at the highest level in use: with levels 1 and 3, only level 2 is reported, and
    // nothing above 3.
    for (int level = 1; level <= terminal.EtageMaxUtilise(); ++level) {
        const TGenBorneEtage& found = terminal.Etage[level];
        if (found.SymboleBorne) {
            out.Texte(tr("Etage %1: ").arg(level) + tr("Etage présent") + " ( " +
                      found.SymboleBorne->Nom() + ": " +
                      positionOf(schema, analysis, *found.SymboleBorne) + " )");
        } else {
            out.Texte(tr("Etage %1: ").arg(level) +
                          tr("Etage non utilisé, pas de symbole borne correspondant"),
                      clRed);
            ++terminals.NbProbleme;
        }
    }
    // The warnings follow once the whole list of levels is written. Each names its strip and
    // terminal, which the lines above leave to their heading.
    for (int level = 1; level <= terminal.EtageMaxUtilise(); ++level) {
        if (terminal.EtageUtilise(level))
            continue;
        ++terminals.NbProbleme;
        JournalAvertissement(true,
                             {tr("Bornier %1, Borne %2").arg(strip, terminal.DesignBorne.Borne),
                              tr("Cette borne contient des étages non utilisés: "),
                              tr("Etage %1: ").arg(level) +
                                  tr("Etage non utilisé, pas de symbole borne correspondant")});
    }
}

void reportReservedLevels(const TGenBorneFR& terminal)
{
    journal().Texte(tr("Cette borne contient des étages réservés: "), clRed, fsBold);
    for (int level = 1; level <= maxTerminalLevel; ++level) {
        if (terminal.TypeEtage[level] == TTypeEtage::teReserve)
            journal().Texte(tr(" - Etage %1: ").arg(level) + tr("Ajouté & Réservé"));
    }
}

// `terminals` is the list of `strip` itself, passed again without const because the report of
// unused levels counts its problems there.
void reportTerminal(const TSchema& schema, const TerminalAnalysis& analysis,
                    const TerminalAnalysis::Strip& strip, TListGenBorne& terminals,
                    const TGenBorneFR& terminal, const StripGenerationSettings& settings,
                    bool reserved, const FoundTerminalCaptions& captions)
{
    Journal& out = journal();
    const QString number = terminal.DesignBorne.Borne;
    if (terminal.DesignBorne.Etage == 1)
        out.Texte(captions.simple.arg(number), clBlack, fsBold);
    else
        out.Texte(captions.levels.arg(number).arg(terminal.NbEtageUtilise()), clBlack, fsBold);
    if (!terminal.InfoSiErreur.isEmpty())
        out.Texte(terminal.InfoSiErreur, clRed, fsBold);
    for (int level = 1; level <= maxTerminalLevel; ++level) {
        if (terminal.EtageUtilise(level))
            out.Texte(levelLine(schema, analysis, terminal, level, settings, captions));
    }
    if (!terminal.EtagesContigus(terminal.NbEtageUtilise())) {
        // The same gap reads differently in the two cases: levels set aside on purpose, or levels
        // for which a symbol is lacking. Only the second adds to the problems.
        if (reserved)
            reportReservedLevels(terminal);
        else
            reportUnusedLevels(schema, analysis, strip.name, terminals, terminal);
        out.LigneVide();
    }
}

// Reads the problem counts that the reports of the strips raise, so it must be called after them.
void reportSynthesis(const TerminalAnalysis& analysis)
{
    Journal& out = journal();
    out.SousTitre(tr("Synthèse & Résumé"), tr("Nombre de bornier: %1").arg(analysis.strips.size()));
    for (const TerminalAnalysis::Strip& strip : analysis.strips) {
        const QString line =
            tr("Bornier %1: Nombre de bornes: %2").arg(strip.name).arg(strip.terminals.size());
        if (strip.terminals.NbProbleme > 0)
            out.Texte(line + ". " +
                          tr("Il existe des problèmes sur ce bornier ( %1 )")
                              .arg(strip.terminals.NbProbleme),
                      clRed, fsBold);
        else
            out.Texte(line);
    }
    out.LigneVide();
}

QString separatorCaption()
{
    return tr("Séparateur Nom / Numéro");
}

} // namespace

// Names are looked up without regard to case, and an unknown one gives null. The index holds
// positions in `strips`, so code that reorders or empties the strips must update it too.
TerminalAnalysis::Strip* TerminalAnalysis::strip(const QString& name)
{
    const auto found = byName_.constFind(name.toCaseFolded());
    return found == byName_.cend() ? nullptr : &strips[*found];
}

const TerminalAnalysis::Strip* TerminalAnalysis::strip(const QString& name) const
{
    // The lookup itself modifies nothing, and the result is const again on return.
    return const_cast<TerminalAnalysis*>(this)->strip(name);
}

// The strip must not exist yet: a second one of the same name would take over the index entry, and
// the first could no longer be found by name.
TerminalAnalysis::Strip& TerminalAnalysis::addStrip(const QString& name)
{
    // The current size is the position that the new strip is about to take, so it is read before
    // the insertion.
    byName_.insert(name.toCaseFolded(), int(strips.size()));
    return strips.emplace_back(Strip{name, {}});
}

void TerminalAnalysis::sortStrips()
{
    std::ranges::stable_sort(strips, [](const Strip& a, const Strip& b) {
        const auto numberA = LireEntier(a.name);
        const auto numberB = LireEntier(b.name);
        if (numberA && numberB)
            return *numberA < *numberB;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // The sort has moved the strips, so the old positions are wrong. Pointers obtained from
    // `strip` before the sort may likewise refer to another strip now.
    byName_.clear();
    for (int index = 0; index < int(strips.size()); ++index)
        byName_.insert(strips[index].name.toCaseFolded(), index);
}

QString TerminalAnalysis::position(const TSchema& schema, const TSymbole& symbol, int format,
                                   TSetAffPosition parts) const
{
    const auto centre = centres.constFind(&symbol);
    // Symbols that the analysis did not collect have no stored centre, and their position is
    // worked out from the symbol alone.
    if (centre == centres.cend())
        return PositionSymbole(schema, symbol, format, parts);
    return PositionSymbole(schema, symbol, *centre, format, parts);
}

int TerminalAnalysis::terminalCount() const
{
    int count = 0;
    for (const Strip& strip : strips)
        count += strip.terminals.size();
    return count;
}

// The index goes with the strips, or a lookup would return a position that no longer exists. The
// centres, the valid symbols and the bad names are kept, so positions can still be asked for.
void TerminalAnalysis::releaseStrips()
{
    strips = {};
    byName_.clear();
}

// Gives the terminals found in the nets the number of their potential, keyed by the address of the
// symbol. The result therefore serves only for the same schematic, while its symbols stay in
// place.
TerminalPotentials NumeroterPotentiels(const NetSearch& nets, const StripLinks& links)
{
    TerminalPotentials potentials;
    for (const Net& net : nets.graph().nets()) {
        for (const TSymbole* terminal : net.terminals()) {
            potentials.insert(terminal, net.numberOfTerminal(*terminal, links.nearestHorizontal,
                                                             links.nearestVertical));
        }
    }
    return potentials;
}

TerminalAnalysis analyseTerminals(const TSchema& schema, const StripGenerationSettings& settings,
                                  const StripFilter& filter, const TerminalPotentials& potentials)
{
    const QChar separator = settings.separatorCharacter();
    reportExtraction(filter);
    std::vector<CollectedSymbol> collected =
        collectTerminals(schema, settings.autoStrips.folios, separator);

    Journal& out = journal();
    out.SousTitre(tr("Analyse des symboles bornes du schéma"),
                  tr("Nombre de bornes valides trouvées: %1").arg(collected.size()));
    out.Texte(tr("Liste des bornes valides trouvées"), clBlack, fsBold);
    // This list is written before the filter applies, so it can hold more symbols than the strips
    // will receive.
    for (const CollectedSymbol& found : collected)
        out.Texte(TexteInfo_Symbole(schema, *found.symbol, 12, found.centre));
    out.LigneVide();

    TerminalAnalysis analysis;
    analysis.centres.reserve(qsizetype(collected.size()));
    analysis.validSymbols.reserve(qsizetype(collected.size()));
    // Filled for all symbols before the first one is added, because the report of a duplicate
    // already asks the analysis for positions.
    for (const CollectedSymbol& found : collected)
        analysis.centres.insert(found.symbol, found.centre);
    const std::vector<int> stripRoom = symbolsLeftInStrip(collected);
    for (std::size_t index = 0; index < collected.size(); ++index) {
        CollectedSymbol& found = collected[index];
        if (extracted(*found.symbol, filter, separator))
            addCollected(schema, analysis, found, potentials, stripRoom[index]);
        // Done for rejected symbols too. The name must not be read from the entry after this,
        // whereas the ranks needed for the room were used before the loop.
        releaseTexts(found.parsed);
    }
    return analysis;
}

// Brings all terminals of a strip to the same number of levels. If one terminal has level 1 and
// another has levels 1 and 3, the strip gets 3 levels: the first reserves 2 and 3, the second
// reserves 2.
void AjouterEtagesAbsents(TerminalAnalysis& analysis)
{
    Journal& out = journal();
    out.SousTitre(tr("Option: ") +
                      tr(" Placer et réserver les étages absents ( sans symboles borne "
                         "correspondant ) "),
                  tr("Ajout des étages absents"));
    for (TerminalAnalysis::Strip& strip : analysis.strips) {
        out.LigneVide();
        out.SousTitre(tr("Bornier ") + strip.name,
                      tr("Nombre de bornes: %1").arg(strip.terminals.size()));
        int levels = 0;
        for (const TGenBorneFR& terminal : strip.terminals.items())
            levels = std::max(levels, terminal.EtageMaxUtilise());
        out.Texte(tr("Nombre final d'étages de chaque borne: %1").arg(levels), clBlack, fsBold);
        out.Texte(tr("( si besoin des étages (réservés) seront ajoutés )"));
        out.LigneVide();
        for (TGenBorneFR& terminal : strip.terminals.items()) {
            out.Texte(tr("Borne %1: %2 ").arg(terminal.DesignBorne.Borne).arg(levels) +
                          (levels >= 2 ? tr("etages") : tr("etage")),
                      clBlack, fsBold);
            for (int level = 1; level <= levels; ++level) {
                if (terminal.EtageUtilise(level)) {
                    out.Texte(tr(" - Etage %1: ").arg(level) + tr("Etage présent"));
                    continue;
                }
                // Only the type of the level changes. Its symbol stays null and the count of
                // symbols is untouched, which is how the reports tell a reserved level from a real
                // one.
                terminal.TypeEtage[level] = TTypeEtage::teReserve;
                out.Texte(tr(" - Etage %1: ").arg(level) +
                          tr("Etage absent ( pas de symbole borne )") + ": " +
                          tr("Ajouté & Réservé"));
            }
        }
    }
}

// Takes the analysis without const because the reports raise its problem counts. A second call on
// the same analysis would add the same problems again. `reserved` says whether
// `AjouterEtagesAbsents` has run before.
void JournalBorniersTrouves(const TSchema& schema, TerminalAnalysis& analysis,
                            const StripGenerationSettings& settings, bool reserved)
{
    Journal& out = journal();
    out.SousTitre(tr("Liste des borniers trouvés"),
                  tr("( Analyse des symboles bornes du schéma )"));
    out.Texte(tr("Nombre de bornier: %1").arg(analysis.strips.size()));
    out.Texte(separatorCaption() + ": " + settings.separatorText());
    out.LigneVide();
    const FoundTerminalCaptions captions;
    for (TerminalAnalysis::Strip& strip : analysis.strips) {
        out.LigneVide();
        out.SousTitre(tr("Bornier ") + strip.name,
                      tr("Nombre de bornes: %1").arg(strip.terminals.size()));
        for (const TGenBorneFR& terminal : strip.terminals.items()) {
            reportTerminal(schema, analysis, strip, strip.terminals, terminal, settings, reserved,
                           captions);
        }
        if (reserved) {
            out.Texte(tr("Liste des étages réservés ( %1 )").arg(strip.terminals.NbEtageReserve()),
                      clBlack, fsBold);
            for (const TGenBorneFR& terminal : strip.terminals.items()) {
                for (int level = 1; level <= maxTerminalLevel; ++level) {
                    if (terminal.TypeEtage[level] == TTypeEtage::teReserve)
                        out.Texte(
                            tr("Borne %1: Etage %2").arg(terminal.DesignBorne.Borne).arg(level));
                }
            }
        }
        reportMissingNumbers(strip.name, strip.terminals);
    }
    // After the loop, when the counts of all strips are final.
    reportSynthesis(analysis);
}

void JournalErreursSymboles(const TSchema& schema, const TerminalAnalysis& analysis)
{
    Journal& out = journal();
    // The absence of errors gets its own line, so the journal shows that the check was made.
    if (analysis.badNames.empty()) {
        out.Texte(tr("Aucune erreur \"Symbole\" rencontrée"), clGreen, fsBold);
        return;
    }
    out.Texte(tr("Nombre d'erreurs \"Symboles\" rencontrées: %1").arg(analysis.badNames.size()),
              clRed, fsBold);
    out.LigneVide();
    out.Texte(tr("Liste des bornes avec erreurs: "), clRed, fsBold);
    for (const TSymbole* symbol : analysis.badNames)
        out.Texte(tr("Folio") + positionOf(schema, analysis, *symbol) + ": " + tr("Borne ") +
                      symbol->Nom(),
                  clRed);
}

void JournalSimulation(const TSchema& schema, TerminalAnalysis& analysis,
                       const StripGenerationSettings& settings)
{
    Journal& out = journal();
    out.SousTitre(tr("Liste des borniers trouvés"),
                  tr("( Analyse des symboles bornes du schéma )"));
    out.Texte(separatorCaption() + ": " +
                  LibelleSeparateurIndex(settings.autoStrips.separatorIndex),
              clBlack, fsBold);
    out.LigneVide();
    // Reserving comes first: the report that follows is told of it by the same option and lists
    // the levels just added.
    if (settings.autoStrips.reserveAbsentLevels)
        AjouterEtagesAbsents(analysis);
    JournalBorniersTrouves(schema, analysis, settings, settings.autoStrips.reserveAbsentLevels);
    JournalErreursSymboles(schema, analysis);
}

// One row for each level that holds a symbol. The optional columns are appended in the same order
// to the titles and to the cells, and the two lists must stay in step: a column added to one needs
// its match in the other.
TTabString TableauAnalyse(const TSchema& schema, const TerminalAnalysis& analysis,
                          const StripGenerationSettings& settings)
{
    const StripActions& actions = settings.actions;
    TTabString table;
    table.Titre = tr("Tableau d'analyse des symboles bornes");
    QStringList titles{tr("Bornier"), tr("Borne"),        tr("Etage"),
                       tr("Symbole"), tr("Pos. symbole"), tr("Dessin")};
    if (actions.tablePotentials)
        titles.push_back(tr("Potentiel"));
    if (actions.tableFarEnds)
        titles += {tr("Aboutissant (Symbole)"), tr("Aboutissant (Broche)")};
    table.NbColonne = int(titles.size());
    // Columns count from 1 in the table and from 0 in the list of titles.
    for (int column = 1; column <= table.NbColonne; ++column) {
        table.TitreCol[column] = titles[column - 1];
        // With potentials and far ends there are 6 + 1 + 2 = 9 columns, and columns 8 and 9 are
        // the wide ones. Without far ends all have the same width.
        table.Largeur[column] = column > table.NbColonne - 2 && actions.tableFarEnds
                                    ? farEndColumnWidth
                                    : tableColumnWidth;
    }
    const bool potentialLabel = settings.autoStrips.label == TerminalLabel::potential;
    for (const TerminalAnalysis::Strip& strip : analysis.strips) {
        journal().SousTitre(tr("Bornier ") + strip.name,
                            tr("Nombre de bornes: %1").arg(strip.terminals.size()));
        for (const TGenBorneFR& terminal : strip.terminals.items()) {
            for (int level = 1; level <= maxTerminalLevel; ++level) {
                const TGenBorneEtage& found = terminal.Etage[level];
                // Reserved levels have no symbol, and so no row.
                if (!found.SymboleBorne)
                    continue;
                TLigne& row = table.Ligne.emplace_back();
                QStringList cells{
                    strip.name,
                    potentialLabel
                        ? terminal.DesignBorne.Borne + tr(" ( Potentiel %1 )").arg(found.Potentiel)
                        : terminal.DesignBorne.Borne,
                    terminal.DesignBorne.Etage == 1 ? "-" : QString::number(level),
                    found.SymboleBorne->Nom(),
                    positionOf(schema, analysis, *found.SymboleBorne),
                    TexteDessinBorne(DessinBorneDepuisTexte(found.SymboleBorne->Champ[2].Text))};
                if (actions.tablePotentials)
                    cells.push_back(found.Potentiel);
                if (actions.tableFarEnds) {
                    // `analyseTerminals` does not set the far end; it has to be filled in before
                    // the table is made, or the row shows it as not found.
                    const FarEnd& far = found.Aboutissant;
                    cells.push_back(far.Symbole ? far.Symbole->Nom() : tr("[Non trouvé]"));
                    cells.push_back(far.Broche);
                }
                for (int column = 1; column <= table.NbColonne; ++column)
                    row.Cell[column] = cells[column - 1];
                // Ties the row to its symbol by address, so the row depends on the schematic
                // keeping that symbol in place.
                row.Tri.ObjX = found.SymboleBorne;
            }
        }
    }
    return table;
}

} // namespace quimbel
