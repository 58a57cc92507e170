/*
 * Runs the strip generation on a throwaway schematic of one blank folio and returns it with the
 * title and warnings to show over it. Both modes copy a folio's page layout into the sketch, force
 * the placement with `sketchSettings` and hand the result to the matching generator. The manual
 * mode needs no symbols; the automatic mode first picks one strip, copies its lowest terminals
 * into the sketch, then strips out what would mislead once it is drawn. The document is read
 * through const references, and the journal is rolled back whichever way the run ends.
 */
#include "core/model/terminal_strip/generation/strip_preview_run.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/symbol/operations/name_filter.h"
#include "core/model/terminal_strip/generation/automatic_generation.h"
#include "core/model/terminal_strip/generation/manual_generation.h"
#include "core/model/terminal_strip/generation/strip_filters.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

#include <algorithm>
#include <map>

namespace quimbel {
namespace {

QString unavailableTitle()
{
    return tr("Aperçu non disponible");
}

/// The preview's run writes nothing that lasts into the journal.
class JournalRollback {
public:
    JournalRollback() : mark_(markJournal()) {}
    // Runs on early returns and exceptions alike, so a refused generation leaves no lines behind
    // either.
    ~JournalRollback() { takeJournalBackTo(mark_); }

    // A copy would take the journal back a second time, to the same mark, when it is destroyed.
    JournalRollback(const JournalRollback&) = delete;
    JournalRollback& operator=(const JournalRollback&) = delete;

private:
    JournalMark mark_;
};

// Only the page layout of `folio` is taken over, not its contents. The working area and the frame
// are computed from that layout, so both calls must follow the copy.
TSchema blankSketch(const TSchema& document, int folio)
{
    TSchema sketch;
    sketch.Dive0 = document.Dive0;
    sketch.Dive0.FActif = 0;
    TFolio& sheet = sketch.ListFo.insertNew(0, QString(), QString(), 0);
    sheet.CopierMiseEnPage(document.folio(folio));
    sheet.CalculerDimTravail();
    sheet.CalculerCadreRepere();
    return sketch;
}

/// Placed at the origin of the blank folio, as the painter of the preview fits it anyway.
StripGenerationSettings sketchSettings(StripGenerationSettings settings)
{
    settings.manual.placement = StripPlacement::visibleFolio;
    settings.manual.origin = StripOrigin::userOrigin;
    settings.autoStrips.placement = StripPlacement::visibleFolio;
    settings.autoStrips.origin = StripOrigin::userOrigin;
    // The sketch has a single folio of index 0. The symbols copied by `automaticPreview` are moved
    // to that same index, or the generator would not find them.
    settings.autoStrips.folios = {0};
    // The filter has already been applied when the symbols were picked, so the sketch is taken
    // whole.
    settings.autoStrips.extraction = StripExtraction::all;
    settings.actions = {.detailedJournal = false};
    return settings;
}

// The run holds one warning: each assignment here replaces the one before, including one set by
// the caller. With the terminal number as label, the earlier warning stays.
void warnOfLinkTexts(StripPreviewRun& run, const StripLinks& links, bool manual)
{
    if (!links.conductors())
        return;
    if (links.numbered() && !links.numberFirstSide && !links.numberSecondSide) {
        run.warning = {tr("Avertissement: Onglet Liaison: ") + tr("Le numéro de la borne") + ": ",
                       tr("La position du numéro n'est pas définie.")};
        run.warningRepeated = true;
    }
    if (links.label == LinkLabel::terminalNumber)
        return;
    const QString choice = links.label == LinkLabel::potentialNumber
                               ? tr("Le numéro de l'équipotentiel")
                               : tr("Matériel connecté, via un bornier");
    run.warning = {tr("Avertissement: Onglet Liaison: ") + choice + ": ",
                   manual ? tr("Information non disponible en mode manuel")
                          : tr("Information non visible sur cet apercu ( schéma non analysé )")};
    run.warningRepeated = false;
}

StripPreviewRun manualPreview(const TSchema& document, const StripGenerationSettings& settings)
{
    StripPreviewRun run{.title = tr("Mode manuel : Aperçu réel du bornier à générer")};
    // Chosen with the real settings on the real document. The sketch settings would point at the
    // sketch's own folio, whose layout is not known yet.
    const int folio = ChoisirFolioManuel(document, settings);
    run.sketch = blankSketch(document, folio);
    const GenerationOutcome outcome = GenererBornierManuel(run.sketch, sketchSettings(settings));
    if (outcome.refused) {
        run.unavailable = QStringList{unavailableTitle()} + outcome.refusal.split('\r');
        return run;
    }
    // Links off the grid take precedence over a folio that is not empty, as only one of the two
    // can be shown.
    if (outcome.offGrid) {
        run.warning = {tr("Avertissement: Ce bornier comporte des liaisons non au pas"),
                       tr("de la grille: Accrochage des conducteurs délicats.")};
        run.warningRepeated = true;
    } else if (!FolioVide(document, folio)) {
        run.warning = {tr("Avertissement: Folio ") + TexteFolioPublic(document, folio) + ": ",
                       tr("Le bornier est généré sur un folio non vide")};
        run.warningRepeated = true;
    }
    warnOfLinkTexts(run, settings.links, true);
    return run;
}

struct PreviewTerminal {
    const TSymbole* symbol;
    ParsedTerminalName parsed;
};

/// The strip that the automatic preview shows: the first one found, or the one asked for.
std::optional<QString> previewedStrip(const TSchema& document,
                                      const StripGenerationSettings& settings,
                                      const StripFilter& filter)
{
    // With a list or a single strip, the first name of the filter is shown, even if no symbol
    // carries it; the empty result is then reported by `automaticPreview`.
    if (filter.extraction != StripExtraction::all)
        return filter.names.front();
    std::optional<QString> first;
    const QChar separator = settings.separatorCharacter();
    for (const TSymbole& symbol : document.ListS) {
        if (!symbol.IsBorne() || !settings.autoStrips.folios.contains(symbol.Folio))
            continue;
        const ParsedTerminalName parsed = symbol.IsBorneFR(separator);
        // Keeps the lowest name in the order of `ComparerRepere`, in one pass, so the result does
        // not depend on the order of the symbols.
        if (parsed && (!first || ComparerRepere(parsed.Bornier, *first) < 0))
            first = parsed.Bornier;
    }
    return first;
}

/// Its symbols of the lowest numbers, whatever the span of the numbers.
std::vector<const TSymbole*> previewedSymbols(const TSchema& document,
                                              const StripGenerationSettings& settings,
                                              const StripFilter& filter, const QString& strip)
{
    const QChar separator = settings.separatorCharacter();
    // Sorted by number, with several symbols under one number for the levels of a terminal.
    std::multimap<qint64, const TSymbole*> byNumber;
    for (const TSymbole& symbol : document.ListS) {
        if (!symbol.IsBorne() || !settings.autoStrips.folios.contains(symbol.Folio))
            continue;
        const ParsedTerminalName parsed = symbol.IsBorneFR(separator);
        if (!parsed || !TextesEgaux(parsed.Bornier, strip))
            continue;
        const auto number = LireEntier(parsed.Borne);
        // For a single strip, a number that cannot be read is outside the interval. Otherwise it
        // counts as 0 below, so all such terminals share one number.
        if (filter.extraction == StripExtraction::single &&
            (!number || *number < filter.lowest || *number > filter.highest))
            continue;
        byNumber.emplace(number.value_or(0), &symbol);
        // Drops the highest number as soon as the cap is passed, which keeps memory bounded
        // however many terminals the strip has.
        if (int(byNumber.size()) > maxPreviewTerminals * maxTerminalLevel)
            byNumber.erase(std::prev(byNumber.end()));
    }
    std::vector<const TSymbole*> symbols;
    QSet<qint64> numbers;
    for (const auto& [number, symbol] : byNumber) {
        // Counts distinct numbers, not symbols: three levels of terminal 5 count once. The 61st
        // distinct number ends the loop before its symbol is added.
        numbers.insert(number);
        if (numbers.size() > maxPreviewTerminals)
            break;
        symbols.push_back(symbol);
    }
    return symbols;
}

/// What is wrong with the list of strips to extract, before it is analysed: nothing, or two lines.
QStringList listedStripsFault(const AutomaticStrips& strips)
{
    if (strips.extraction != StripExtraction::listed)
        return {};
    const QString where = tr("( Extraire / Uniquement les borniers suivants: )");
    if (strips.listedStrips.trimmed().isEmpty())
        return {tr("Vide [ non défini ]"), where};
    const QStringList names = splitFilter(strips.listedStrips);
    // Also true when the split gives no names at all.
    if (std::ranges::none_of(names, [](const QString& name) { return !name.trimmed().isEmpty(); }))
        return {tr("Analyse impossible"), where};
    return {};
}

StripPreviewRun automaticPreview(const TSchema& document, const StripGenerationSettings& settings)
{
    StripPreviewRun run{.title = tr("Mode automatique : Aperçu partiel")};
    // Tested before the filter is analysed, so that an empty list gets its own message.
    if (const QStringList fault = listedStripsFault(settings.autoStrips); !fault.isEmpty()) {
        run.unavailable = QStringList{unavailableTitle()} + fault;
        return run;
    }
    const StripFilter filter = AnalyserFiltresBorniers(settings.autoStrips, false);
    if (!filter.valid()) {
        run.unavailable = {unavailableTitle(), filter.Msg1, filter.Msg2};
        if (!filter.detail.isEmpty())
            run.warning = {tr("Détail de l'erreur: "), filter.detail};
        return run;
    }
    const auto strip = previewedStrip(document, settings, filter);
    const std::vector<const TSymbole*> symbols =
        strip ? previewedSymbols(document, settings, filter, *strip)
              : std::vector<const TSymbole*>();
    // Reached both when no strip was found, the name then being empty, and when the strip asked
    // for has no terminal on the chosen folios.
    if (symbols.empty()) {
        run.unavailable = {unavailableTitle(), tr("Bornier: ") + strip.value_or(QString()),
                           tr("Aucune borne trouvée")};
        return run;
    }

    run.sketch = blankSketch(document, document.activeFolio());
    for (const TSymbole* symbol : symbols) {
        // The generator works on copies, so moving them to folio 0 leaves the document's symbols
        // where they are.
        TSymbole copy = *symbol;
        copy.setFolio(0);
        run.sketch.ListS.push_back(std::move(copy));
    }
    StripGenerationSettings shown = sketchSettings(settings);
    // The potentials are not computed for a preview; the terminals show their names and a warning
    // below says so.
    shown.autoStrips.label = TerminalLabel::name;
    // Potentials and far ends need the nets of the whole schematic: the links show bare.
    const bool bareLinks = shown.links.label != LinkLabel::terminalNumber;
    shown.links.label = LinkLabel::terminalNumber;
    if (bareLinks)
        shown.links.numberFirstSide = shown.links.firstSide;
    const GenerationOutcome outcome = GenererBornierAuto(run.sketch, shown);
    if (outcome.refused) {
        run.unavailable = QStringList{unavailableTitle()} + outcome.refusal.split('\r');
        return run;
    }
    // The symbols were only input for the generation, and the preview shows the strip alone. They
    // must stay until the generator has returned.
    run.sketch.ListS.clear();
    // The sketch knows nothing of the folios where the symbols lie.
    for (TBornier& strip : run.sketch.ListB) {
        for (TBorne& terminal : strip.LBorne) {
            for (TEtageBorne& level : terminal.levels())
                level.PosBorne.Text.clear();
        }
        // The drawing is rebuilt after the position texts are cleared, so that it no longer holds
        // them.
        Regenerer(strip, true, settings.positionsVisible);
    }
    // The terminal number was put in place of the label asked for, so its texts must not show as
    // if they were that label.
    if (bareLinks)
        run.sketch.ListN.clear();
    const bool several = filter.extraction == StripExtraction::all;
    run.title = (several ? tr("Mode automatique : Aperçu du 1er bornier: ")
                         : tr("Mode automatique : Aperçu du bornier: ")) +
                *strip;
    // A warning about the link texts, if there is one, replaces this one.
    if (settings.autoStrips.label == TerminalLabel::potential) {
        run.warning = {tr("Avertissement: Borne / Afficher le numéro du potentiel: "),
                       tr("Information non visible sur cet apercu ( schéma non analysé )")};
    }
    warnOfLinkTexts(run, settings.links, false);
    return run;
}

} // namespace

StripPreviewRun previewStrip(const TSchema& document, const StripGenerationSettings& settings)
{
    // Declared before the run starts, so that it is destroyed after the result has been built and
    // takes back what the generation wrote.
    const JournalRollback rollback;
    return settings.automatic ? automaticPreview(document, settings)
                              : manualPreview(document, settings);
}

} // namespace quimbel
