/*
 * Generates terminal strips from the terminal symbols of a schematic, in one run that
 * GenererBornierAuto leads. Checks and analysis come first and may end it with a refusal; a
 * simulation then reports and stops, while a real run goes on to rename, delete old folios, build
 * strips and add cable symbols, as the settings ask. The analysis is the state passed from step to
 * step. LinkSources points to it and to the nets, filter and cable points, all locals of the run,
 * so it must not outlive them. Folio indices taken before the deletion have to be converted after
 * it.
 */
#include "core/model/terminal_strip/generation/automatic_generation.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/generation/cable_symbols.h"
#include "core/model/terminal_strip/generation/far_end_renumbering.h"
#include "core/model/terminal_strip/generation/strip_building.h"
#include "core/model/terminal_strip/generation/strip_links.h"
#include "core/model/terminal_strip/generation/strip_placement.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/generation/terminal_cable_cores.h"
#include "core/model/terminal_strip/layout/strip_layout.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/rules/preliminary_checks.h"

#include <optional>

namespace quimbel {
namespace {

bool needsNets(const StripGenerationSettings& settings)
{
    const StripLinks& links = settings.links;
    // Any one of these options is enough to have the nets searched; with none set, the potentials
    // stay empty. The table counts only in a simulation, the one case where it is built.
    return settings.autoStrips.label == TerminalLabel::potential ||
           (links.conductors() && links.label == LinkLabel::potentialNumber) ||
           (links.fieldTexts() && links.prefill) || settings.actions.renumberByFarEnd ||
           (settings.actions.simulate && settings.actions.table &&
            (settings.actions.tableFarEnds || settings.actions.tablePotentials));
}

GenerationOutcome refuse(const QStringList& lines, const QString& message)
{
    // The journal gets the lines and the caller the message, which may be worded differently.
    JournalErreurFatale(true, lines);
    return {.refused = true, .refusal = message};
}

/// Builds, places and links the strips, one after the other.
std::optional<GenerationOutcome> preliminaryChecks(const TSchema& schema,
                                                   const StripGenerationSettings& settings,
                                                   const LinkCaptions& captions)
{
    // The checks run in a fixed order and the first fault ends them, so only one is reported. An
    // empty result means that the run may go on.
    if (const SettingsRefusal refusal = checkAutomaticOptions(schema, settings))
        return refuse({refusal.first, refusal.second}, refusal.message());
    if (const SettingsRefusal refusal = checkLinks(settings, captions))
        return refuse({refusal.first, refusal.second}, refusal.message());
    if (settings.cableSymbols.add) {
        if (const QStringList fault = cableSymbolFault(settings); !fault.isEmpty())
            return refuse(fault, fault.join('\r'));
    }
    // Refused without a message of its own: the caller must accept an empty refusal text.
    if (!acceptsObliqueWires(schema, settings.autoStrips.folios))
        return GenerationOutcome{.refused = true};
    return {};
}

/// With one strip per new folio, a cable whose cores reach several strips could not be drawn.
std::optional<GenerationOutcome> checkCablesAcrossStrips(const TSchema& schema,
                                                         const TerminalAnalysis& analysis,
                                                         const TerminalCableCores& cores)
{
    journal().Titre(tr("Symboles câbles / Ajouter les symboles câbles"),
                    tr("Vérification : Brins des câbles / Folios des borniers"));
    if (const QStringList cables = cablesAcrossStrips(analysis, cores); !cables.isEmpty()) {
        // The cables are reported before the fatal error, as the returned message sends the reader
        // to the journal for details.
        reportCablesAcrossStrips(schema, cables);
        return refuse({tr("Folio: Sur un ou plusieurs nouveaux folios / Un bornier par folio"),
                       tr("Certains câbles ont des brins reliés à des borniers"),
                       tr("qui seraient sur des folios différents."),
                       tr("Ce qui est impossible à dessiner")},
                      tr("Onglet Automatique: \rFolio: Sur un ou plusieurs nouveaux folios / "
                         "Un bornier par folio: \r\rCertains câbles ont des brins reliés à "
                         "des borniers\rqui seraient sur des folios différents.\rCe qui est "
                         "impossible à dessiner\r\rConsulter le Journal pour plus de "
                         "détails."));
    }
    journal().Texte({tr("Tous les brins des câbles sont bien reliés à des"),
                     tr("borniers sur les mêmes folios.")},
                    clGreen);
    return {};
}

void reportStart(const TSchema& schema, const StripGenerationSettings& settings)
{
    Journal& out = journal();
    out.Titre(tr("Génération automatique de bornier"), schema.FileName);
    const TSetFolio& folios = settings.autoStrips.folios;
    out.SousTitre(folios.size() > 1 ? tr("Folios concernés") : tr("Folio concerné"),
                  TexteSetFolio(schema, folios, FolioSetText::Sentence));
}

/// Gives the far end of level 1 of every terminal, for the sorts and the table.
void findFarEnds(const TSchema& schema, TerminalAnalysis& analysis, const LinkSources& sources,
                 const StripLinks& links)
{
    for (TerminalAnalysis::Strip& strip : analysis.strips) {
        for (TGenBorneFR& terminal : strip.terminals.items()) {
            for (int level = 1; level <= maxTerminalLevel; ++level) {
                TGenBorneEtage& deck = terminal.Etage[level];
                // A level without a terminal symbol has no name to search from and keeps the far
                // end it had.
                if (!deck.SymboleBorne)
                    continue;
                const ConnectedEquipment far = ChercherTexteMaterielConnecte(
                    schema, sources, links, deck.SymboleBorne->Nom(), false);
                deck.Aboutissant = {far.symbol, far.pin};
            }
        }
    }
}

void deleteOldFolios(TSchema& schema, const TSetFolio& folios,
                     const StripGenerationSettings& settings)
{
    const QString caption = settings.actions.deleted == OldStripFolios::all
                                ? tr("TOUS les folios borniers déjà présents")
                                : tr("Uniquement les folios contenants les borniers à extraire");
    journal().SousTitre(tr("Supprimer ") + caption, tr("Folio(s) supprimé(s): "));
    // Walks back from the end, stepping down before each read because end() holds no element: a
    // set of 2, 5, 8 is reported as 8, 5, 2. This comes before the deletion, as number, name and
    // strips are read from the folios about to go.
    for (auto folio = folios.end(); folio != folios.begin();) {
        --folio;
        journal().Texte(tr("Folio %1: %2 ( Bornier(s) supprimé(s): : %3 )")
                            .arg(NumeroFolio(schema, *folio), schema.folio(*folio).Nom,
                                 schema.ListB.ListeBornierFolio(*folio).join(',')));
    }
    SupprimerFolios(schema, folios);
    journal().LigneVide();
}

/// Where a folio index chosen before the deletion lies after it.
int afterDeletion(int folio, const TSetFolio& deleted)
{
    // Each deleted folio below the index moves it down by one: index 5 with 1, 3 and 7 deleted
    // gives 3. If the folio itself is deleted, the result is the place of the one that followed
    // it.
    int shift = 0;
    for (const int gone : deleted)
        shift += gone < folio ? 1 : 0;
    return folio - shift;
}

void reportConclusion(int strips, const LinkFilter& filter)
{
    Journal& out = journal();
    out.LigneVide();
    out.Titre(tr("Conclusion"), tr("Générer un bornier"));
    out.Texte(tr("Action terminée"), clBlack, fsBold);
    out.Texte(tr("Nombre de borniers(s) généré(s): %1").arg(strips));
    // A faulty link filter does not stop the run, so the error is recalled here, after the lines
    // written since.
    if (filter.Used && !filter.Valide) {
        JournalErreurImportante(true, {tr("Attention: Erreur de syntaxe dans un filtre"),
                                       tr("Champ: Matériel connecté, via un bornier"),
                                       tr("(Voir plus haut)")});
    }
}

} // namespace

TSetFolio oldStripFolios(const TSchema& schema, const StripGenerationSettings& settings)
{
    TSetFolio folios;
    if (!settings.actions.deleteOldFolios || settings.actions.simulate)
        return folios;
    const StripFilter filter = AnalyserFiltresBorniers(settings.autoStrips, false);
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        if (!schema.FolioBornier(folio))
            continue;
        const bool all = settings.actions.deleted == OldStripFolios::all ||
                         filter.extraction == StripExtraction::all;
        const QStringList strips = schema.ListB.ListeBornierFolio(folio);
        // One strip taken by the filter is enough, and the folio's other strips then go with it.
        // An invalid filter takes none.
        if (all || std::ranges::any_of(strips, [&](const QString& strip) {
                return filter.valid() && filter.takesStrip(strip);
            }))
            folios.add(folio);
    }
    return folios;
}

// Refusals are returned before the renaming and deletion steps. An outcome that is neither refused
// nor counts strips can mean that no terminal was found or that the run was a simulation.
GenerationOutcome GenererBornierAuto(TSchema& schema, const StripGenerationSettings& settings,
                                     const LinkCaptions& captions)
{
    if (auto refused = preliminaryChecks(schema, settings, captions))
        return *refused;
    // Worked out before anything changes, in the folio indices of this moment; the deletion and
    // afterDeletion both rely on that.
    const TSetFolio deleted = oldStripFolios(schema, settings);
    // Only a folio chosen by index can clash: for the visible folio, the active index is read
    // after the deletion.
    if (settings.autoStrips.placement == StripPlacement::chosenFolio &&
        deleted.contains(settings.chosenFolio)) {
        return refuse({tr("Le folio choisi est un folio bornier, et donc sera supprimé."),
                       tr("Il est donc impossible de générer des borniers sur ce folio.")},
                      tr("Le folio choisi est un folio bornier,\ret donc sera supprimé, comme "
                         "demandé.\rIl est donc impossible de générer des borniers\rsur un folio "
                         "qui n'existe plus."));
    }
    reportStart(schema, settings);

    const StripFilter filter = AnalyserFiltresBorniers(settings.autoStrips, true);
    if (!filter.valid())
        return {.refused = true, .refusal = filter.Msg1 + "\r" + filter.Msg2};

    // Kept for the whole run, because sources points into it; it stays empty when no option needs
    // nets.
    std::optional<NetSearch> nets;
    if (needsNets(settings))
        nets.emplace(schema, settings.linkNetsByNumber);
    const TerminalPotentials potentials =
        nets ? NumeroterPotentiels(*nets, settings.links) : TerminalPotentials();
    TerminalAnalysis analysis = analyseTerminals(schema, settings, filter, potentials);

    // Duplicates stop a real run as well as a simulation, and the simulation journal serves as
    // their report.
    if (analysis.duplicates > 0) {
        JournalSimulation(schema, analysis, settings);
        return {.refused = true,
                .refusal = tr("Nom de symbole borne et/ou étage dupliqué") + "\r\r" +
                           tr("Consulter le Journal pour plus de détails.")};
    }
    const bool simulate = settings.actions.simulate;
    const AutomaticStrips& automatic = settings.autoStrips;
    // Found for the check, the cores serve the cable symbols too, unless a deletion takes wires or
    // cables away in between. Strips on new folios add no wire to a folio with terminals.
    std::optional<TerminalCableCores> cores;
    if (settings.cableSymbols.add && !simulate &&
        automatic.placement == StripPlacement::newFolios && automatic.onePerFolio) {
        cores.emplace(schema, analysis);
        if (auto refused = checkCablesAcrossStrips(schema, analysis, *cores))
            return *refused;
    }
    const bool reserve = settings.autoStrips.reserveAbsentLevels;
    // Either branch adds the absent levels, once. With the detailed journal they are added ahead
    // of it, so that it can show them; a simulation leaves the analysis without them.
    if (settings.actions.detailedJournal && !simulate) {
        if (reserve)
            AjouterEtagesAbsents(analysis);
        JournalBorniersTrouves(schema, analysis, settings, reserve);
    } else if (reserve && !simulate) {
        AjouterEtagesAbsents(analysis);
    }
    // Not a refusal: the caller gets a default outcome, and in a simulation no table either.
    if (analysis.accepted == 0) {
        JournalErreurImportante(true, {tr("Aucune borne trouvée"), tr("Aucun bornier généré")});
        return {};
    }

    LinkFilter linkFilter;
    if (settings.links.filtered()) {
        journal().SousTitre(tr("Vérification des filtres"),
                            tr("Champ: Matériel connecté, via un bornier"));
        linkFilter = AnalyserFiltreLiaison(settings.links);
    }
    std::vector<CableSymbolPoint> cablePoints;
    // cablePoints is null unless cable symbols are asked for; otherwise the vector starts empty
    // and is handed on to GenererSymbolesCables after the building.
    LinkSources sources{.analysis = &analysis,
                        .nets = nets ? &*nets : nullptr,
                        .filter = &linkFilter,
                        .cablePoints = settings.cableSymbols.add ? &cablePoints : nullptr,
                        .cablePointsSecondSide = settings.cableSymbols.secondSide};
    analysis.sortStrips();
    for (TerminalAnalysis::Strip& strip : analysis.strips)
        strip.terminals.SortParNumero();
    // Renaming is the run's first change: everything that could refuse is behind.
    if (settings.actions.renumberByFarEnd && !simulate)
        RenommerBornesParAboutissant(schema, analysis, settings, sources);

    if (simulate) {
        JournalSimulation(schema, analysis, settings);
        GenerationOutcome outcome;
        if (settings.actions.table) {
            // The table is made from the analysis, so far ends must be stored there first; when
            // they are not asked for, the search is skipped.
            if (settings.actions.tableFarEnds)
                findFarEnds(schema, analysis, sources, settings.links);
            outcome.table = TableauAnalyse(schema, analysis, settings);
        }
        return outcome;
    }

    if (!deleted.empty()) {
        deleteOldFolios(schema, deleted, settings);
        // These cores may refer to wires that are gone; leaving them unset has them found again
        // after the building.
        cores.reset();
    }
    // Without a deletion or a renaming, the run only appends folios: the cross references to
    // refresh are those with an end on a folio whose shown number changed.
    std::optional<ShownFolioNumbers> numbersBefore;
    // Taken before the building, since the numbers shown now could not be read once folios are
    // added.
    if (deleted.empty() && !settings.actions.renumberByFarEnd)
        numbersBefore.emplace(schema);
    // activeFolio() is read after the deletion and already counts in the new indices, whereas the
    // chosen index dates from before it.
    int chosen = settings.autoStrips.placement == StripPlacement::visibleFolio
                     ? schema.activeFolio()
                     : afterDeletion(settings.chosenFolio, deleted);
    chosen = std::clamp(chosen, 0, schema.folioCount() - 1);

    const BuiltStrips built = GenererBorniers(schema, settings, analysis, sources, chosen);
    // Found here unless the earlier check left them usable, and before releaseStrips(), while the
    // analysis still has its strips.
    if (settings.cableSymbols.add && !cores)
        cores.emplace(schema, analysis);
    // The analysed terminals are now the document's strips. They are let go while the building
    // has them in the caches: at the end of the run they would be read back from memory only to
    // be freed. The cable symbols need only the analysis's symbols and their centres.
    analysis.releaseStrips();
    // cores is set by now, either by the check or just above. The points are moved out, so sources
    // must not be used after this call.
    if (settings.cableSymbols.add)
        GenererSymbolesCables(schema, settings, analysis, *cores, std::move(cablePoints));
    // Nothing is refreshed without new folios. Otherwise the numbers kept from before limit the
    // work, and without them the general refresh runs.
    if (built.newFolios > 0 && numbersBefore)
        ActualiserPositionObjet(schema, *numbersBefore);
    else if (built.newFolios > 0)
        ActualiserPositionObjet(schema);
    reportConclusion(built.strips, linkFilter);
    return {
        .strips = built.strips, .firstNewFolio = built.firstNewFolio, .newFolios = built.newFolios};
}

} // namespace quimbel
