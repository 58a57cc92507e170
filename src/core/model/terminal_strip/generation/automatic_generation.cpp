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
#include "core/model/terminal_strip/generation/strip_journal.h"
#include "core/model/terminal_strip/generation/strip_links.h"
#include "core/model/terminal_strip/generation/strip_placement.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/layout/strip_layout.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/rules/preliminary_checks.h"

#include <optional>

namespace quimbel {
namespace {

constexpr int fitClearance = stripMargin.X + stripGap;

QString positionNotFound()
{
    return tr("[Non trouvé]");
}

bool needsNets(const StripGenerationSettings& settings)
{
    const StripLinks& links = settings.links;
    return settings.autoStrips.label == TerminalLabel::potential ||
           (links.conductors() && links.label == LinkLabel::potentialNumber) ||
           (links.fieldTexts() && links.prefill) || settings.actions.renumberByFarEnd ||
           (settings.actions.simulate && settings.actions.table &&
            (settings.actions.tableFarEnds || settings.actions.tablePotentials));
}

GenerationOutcome refuse(const QStringList& lines, const QString& message)
{
    JournalErreurFatale(true, lines);
    return {.refused = true, .refusal = message};
}

/// Builds, places and links the strips, one after the other.
class StripBuilder {
public:
    StripBuilder(TSchema& schema, const StripGenerationSettings& settings,
                 const TerminalAnalysis& analysis, LinkSources sources)
        : schema_(schema), settings_(settings), analysis_(analysis), sources_(sources),
          folios_(schema, settings),
          newFolios_(settings.autoStrips.placement == StripPlacement::newFolios),
          horizontal_(settings.autoStrips.orientation == TOrientationHV::Hori)
    {
    }

    void prepare(int chosenFolio)
    {
        folio_ = chosenFolio;
        if (newFolios_) {
            folio_ = folios_.add();
            used_ = 0;
        }
        origin_ = OrigineBornierSurFolio(schema_, settings_, folio_);
        reportHeader();
    }

    void build(const TerminalAnalysis::Strip& found)
    {
        TBornier strip(TPaysBornier::pbFR);
        strip.Nom.Text[0] = found.name;
        strip.Nom.Police = settings_.nameFont;
        strip.OrientHV = settings_.autoStrips.orientation;
        strip.Dim = settings_.dimensions;
        strip.Option = settings_.options;
        strip.Option.Pays = TPaysBornier::pbFR;
        JournalEnTeteBornier(schema_, strip, found.terminals.size());
        fill(strip, found);

        Generer(strip, origin_, folio_, settings_.options.BorneFin, true,
                settings_.positionsVisible);
        if (newFolios_)
            fitOnFolio(strip);
        if (settings_.autoStrips.origin == StripOrigin::centre)
            CentrerBornier(schema_, settings_, strip, strip.Folio);
        const int length = LongueurTotale(strip);
        const TBornier& placed = schema_.ListB.push_back(std::move(strip));
        journal().Texte(tr("Creation du bornier: %1 sur le folio %2")
                            .arg(placed.name(), NumeroFolio(schema_, placed.Folio)));
        JournalBornesDuBornier(schema_, placed, false);
        origin_ = origin_ + (horizontal_ ? TPoint{length, 0} : TPoint{0, length});
        ++built_;
        if (settings_.links.add) {
            LinkSources sources = sources_;
            sources.analysed = &found.terminals;
            AjouterLiaisons(schema_, placed, settings_, sources);
        }
    }

    int built() const { return built_; }
    const StripFolios& folios() const { return folios_; }

private:
    void reportHeader() const
    {
        Journal& out = journal();
        out.SousTitre(tr("Création des borniers"),
                      tr("( Nombre de bornier(s) à générer: %1 )").arg(analysis_.strips.size()));
        out.Texte(settings_.autoStrips.label == TerminalLabel::name
                      ? tr("Indication sur la borne: Nom de la borne")
                      : tr("Indication sur la borne: Numéro du potentiel"),
                  clBlack, fsBold);
        if (settings_.links.add) {
            out.Texte(
                tr("Ajouter les liaisons devant les bornes") + ": " +
                    (settings_.links.kind == LinkKind::cable ? tr("Câble") : tr("Conducteur")),
                clBlack, fsBold);
        }
        out.LigneVide();
    }

    void fill(TBornier& strip, const TerminalAnalysis::Strip& found)
    {
        const bool validate = !settings_.autoStrips.reserveAbsentLevels;
        if (validate)
            journal().Texte(tr("Validation des étages des bornes"), clBlack, fsBold);
        levelErrors_ = 0;
        int rank = 0;
        for (const TGenBorneFR& analysed : found.terminals.items()) {
            ++rank;
            TBorne& terminal = addTerminal(strip, analysed);
            for (int level = 1; level <= terminal.NbEtage(); ++level) {
                if (validate)
                    ValiderEtage(strip, terminal, level, rank);
                CalculerPositionEtage(terminal, analysed, level);
            }
            if (settings_.autoStrips.label == TerminalLabel::potential)
                VerifierPotentielsBorne(strip, terminal);
        }
        if (!validate)
            return;
        if (levelErrors_ > 0)
            journal().Texte(tr("Nombre d'erreurs sur les étages: %1").arg(levelErrors_), clRed,
                            fsBold);
        else
            journal().Texte(tr("OK"), clGreen);
        journal().LigneVide();
    }

    TBorne& addTerminal(TBornier& strip, const TGenBorneFR& analysed) const
    {
        const bool potential = settings_.autoStrips.label == TerminalLabel::potential;
        const TGenBorneEtage& first = analysed.Etage[1];
        if (analysed.IsBorneSimple()) {
            return AddBorneSimple(strip, potential ? first.Potentiel : analysed.DesignBorne.Borne,
                                  first.SymboleBorne->Nom(), first.SymboleBorne->Champ[2].Text);
        }
        TBorne& terminal = AddBorneBase(strip, analysed.DesignBorne.Borne);
        const int levels = std::max(analysed.EtageMaxUtilise(), analysed.NbEtageUtilise());
        terminal.SetNbEtage(levels);
        for (int level = 1; level <= levels; ++level) {
            TEtageBorne& deck = terminal.Etage[level];
            const TGenBorneEtage& source = analysed.Etage[level];
            deck.PosBorne.Text.clear();
            if (potential)
                deck.NumBorne.Text = source.Potentiel;
            else
                terminal.NommerUnEtage(level);
            if (source.TypeEtage == TTypeEtage::teSymboleExiste) {
                deck.Dessin = DessinBorneDepuisTexte(source.SymboleBorne->Champ[2].Text);
                deck.InfoGen.SymboleBorne = source.SymboleBorne->Nom();
            } else if (source.TypeEtage == TTypeEtage::teReserve) {
                deck.InfoGen.SymboleBorne = "Reserve";
                terminal.ReserverUnEtage(level);
            }
            deck.InfoGen.TextSurFil.clear();
        }
        return terminal;
    }

    void ValiderEtage(const TBornier& strip, TBorne& terminal, int level, int rank)
    {
        const QString separator = settings_.separatorText();
        const QString name = strip.name() + separator + terminal.NomEtage(level, separator);
        const bool potential = settings_.autoStrips.label == TerminalLabel::potential;
        const QString shown =
            potential ? tr("Rang %1").arg(rank) : terminal.Etage[level].NumBorne.Text;
        if (analysis_.validSymbols.contains(name)) {
            journal().Texte(
                tr("Borne %1: Etage valide : Symbole borne présent ( %2 )").arg(shown, name),
                clGreen);
            return;
        }
        ++levelErrors_;
        journal().Texte(tr("Borne %1: Erreur étage : Symbole borne absent ( %2 )").arg(shown, name),
                        clRed, fsBold);
        terminal.Etage[level].NumBorne.Text = terminal.Numero.Text + ": " + tr("Erreur_Etage!");
    }

    void CalculerPositionEtage(TBorne& terminal, const TGenBorneFR& analysed, int level) const
    {
        const TSymbole* symbol = analysed.Etage[level].SymboleBorne;
        TEtageBorne& deck = terminal.Etage[level];
        if (!symbol || !settings_.autoStrips.folios.contains(symbol->Folio)) {
            deck.PosBorne.Text = positionNotFound();
            return;
        }
        const int source = settings_.positionSource;
        deck.PosBorne.Text =
            source >= 1 && source <= 8
                ? symbol->Champ[source].Text
                : PositionSymbole(schema_, *symbol, 2, settings_.dimensions.Position.Format);
    }

    void VerifierPotentielsBorne(const TBornier& strip, const TBorne& terminal) const
    {
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            if (!terminal.Etage[level].NumBorne.Text.isEmpty())
                continue;
            JournalAvertissement(
                true, {tr("Automatique / Paramètre des borniers à générer / Borne / Afficher le "
                          "numéro du potentiel: "),
                       tr("Bornier: %1, Borne n° %2, Etage: %3")
                           .arg(strip.name())
                           .arg(strip.LBorne.size())
                           .arg(level),
                       tr("Pas de potentiel trouvé pour cette borne"),
                       tr("Le nom de cette borne ( étage ) est donc vide")});
        }
    }

    int availableLength(const TFolio& folio) const
    {
        if (settings_.autoStrips.origin == StripOrigin::userOrigin) {
            return horizontal_ ? folio.LargeurDisponible(schema_.Dive0.Origine)
                               : folio.HauteurDisponible(schema_.Dive0.Origine);
        }
        return horizontal_ ? folio.LargeurUtile() : folio.HauteurUtile();
    }

    void fitOnFolio(TBornier& strip)
    {
        const int length = LongueurTotale(strip);
        const bool first = built_ == 0;
        const bool fits = (first || !settings_.autoStrips.onePerFolio) &&
                          length + used_ + fitClearance < availableLength(schema_.folio(folio_));
        if (fits || (first && used_ == 0)) {
            used_ += length;
            return;
        }
        folio_ = folios_.add();
        used_ = length;
        const TPoint origin = OrigineBornierSurFolio(schema_, settings_, folio_);
        const TPoint shift = origin - strip.Origine;
        strip.Deplacer(horizontal_ ? TPoint{shift.X, 0} : TPoint{0, shift.Y});
        strip.SetFolio(folio_);
        origin_ = strip.Origine;
    }

    TSchema& schema_;
    const StripGenerationSettings& settings_;
    const TerminalAnalysis& analysis_;
    LinkSources sources_;
    StripFolios folios_;
    bool newFolios_;
    bool horizontal_;
    int folio_ = 0;
    int used_ = 0;
    TPoint origin_;
    int built_ = 0;
    int levelErrors_ = 0;
};

std::optional<GenerationOutcome> preliminaryChecks(const TSchema& schema,
                                                   const StripGenerationSettings& settings,
                                                   const LinkCaptions& captions)
{
    if (const SettingsRefusal refusal = checkAutomaticOptions(schema, settings))
        return refuse({refusal.first, refusal.second}, refusal.message());
    if (const SettingsRefusal refusal = checkLinks(settings, captions))
        return refuse({refusal.first, refusal.second}, refusal.message());
    if (settings.cableSymbols.add) {
        if (const QStringList fault = cableSymbolFault(settings); !fault.isEmpty())
            return refuse(fault, fault.join('\r'));
    }
    if (!acceptsObliqueWires(schema, settings.autoStrips.folios))
        return GenerationOutcome{.refused = true};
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
        if (!FolioBornier(schema, folio))
            continue;
        const bool all = settings.actions.deleted == OldStripFolios::all ||
                         filter.extraction == StripExtraction::all;
        const QStringList strips = schema.ListB.ListeBornierFolio(folio);
        if (all || std::ranges::any_of(strips, [&](const QString& strip) {
                return filter.valid() && filter.takesStrip(strip);
            }))
            folios.add(folio);
    }
    return folios;
}

GenerationOutcome GenererBornierAuto(TSchema& schema, const StripGenerationSettings& settings,
                                     const LinkCaptions& captions)
{
    if (auto refused = preliminaryChecks(schema, settings, captions))
        return *refused;
    const TSetFolio deleted = oldStripFolios(schema, settings);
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

    std::optional<NetSearch> nets;
    if (needsNets(settings))
        nets.emplace(schema, settings.linkNetsByNumber);
    const TerminalPotentials potentials =
        nets ? NumeroterPotentiels(*nets, settings.links) : TerminalPotentials();
    TerminalAnalysis analysis = analyseTerminals(schema, settings, filter, potentials);

    if (analysis.duplicates > 0) {
        JournalSimulation(schema, analysis, settings);
        return {.refused = true,
                .refusal = tr("Nom de symbole borne et/ou étage dupliqué") + "\r\r" +
                           tr("Consulter le Journal pour plus de détails.")};
    }
    const bool simulate = settings.actions.simulate;
    const AutomaticStrips& automatic = settings.autoStrips;
    if (settings.cableSymbols.add && !simulate &&
        automatic.placement == StripPlacement::newFolios && automatic.onePerFolio) {
        journal().Titre(tr("Symboles câbles / Ajouter les symboles câbles"),
                        tr("Vérification : Brins des câbles / Folios des borniers"));
        if (const QStringList cables = cablesAcrossStrips(schema, analysis); !cables.isEmpty()) {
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
        journal().Texte(tr("OK"), clGreen, fsBold);
    }
    const bool reserve = settings.autoStrips.reserveAbsentLevels;
    if (settings.actions.detailedJournal && !simulate) {
        if (reserve)
            AjouterEtagesAbsents(analysis);
        JournalBorniersTrouves(schema, analysis, settings, reserve);
    } else if (reserve && !simulate) {
        AjouterEtagesAbsents(analysis);
    }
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
            if (settings.actions.tableFarEnds)
                findFarEnds(schema, analysis, sources, settings.links);
            outcome.table = TableauAnalyse(schema, analysis, settings);
        }
        return outcome;
    }

    if (!deleted.empty())
        deleteOldFolios(schema, deleted, settings);
    int chosen = settings.autoStrips.placement == StripPlacement::visibleFolio
                     ? schema.activeFolio()
                     : afterDeletion(settings.chosenFolio, deleted);
    chosen = std::clamp(chosen, 0, schema.folioCount() - 1);

    StripBuilder builder(schema, settings, analysis, sources);
    builder.prepare(chosen);
    for (const TerminalAnalysis::Strip& strip : analysis.strips)
        builder.build(strip);
    if (settings.cableSymbols.add)
        GenererSymbolesCables(schema, settings, analysis, std::move(cablePoints));
    if (builder.folios().count() > 0)
        ActualiserPositionObjet(schema);
    reportConclusion(builder.built(), linkFilter);
    return {.strips = builder.built(),
            .firstNewFolio = builder.folios().first(),
            .newFolios = builder.folios().count()};
}

} // namespace quimbel
