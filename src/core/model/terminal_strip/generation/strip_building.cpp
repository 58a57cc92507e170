/*
 * Turns the analysed terminals into strips placed in the schematic, one after the other.
 * GenererBorniers creates a StripBuilder, prepares the first folio and origin, then builds each
 * strip of the analysis in order. A strip is filled, generated, fitted on its folio and centred if
 * asked, and only then moved into the schematic, journalled and linked. The builder carries the
 * current folio, the length used on it and the next origin from one strip to the next, so the
 * strips must be built in sequence and after prepare.
 */
#include "core/model/terminal_strip/generation/strip_building.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/generation/strip_journal.h"
#include "core/model/terminal_strip/generation/strip_placement.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel {
namespace {

// Length kept free beyond the strips themselves when testing whether one more fits; the same value
// serves horizontal and vertical strips.
constexpr int fitClearance = stripMargin.X + stripGap;

/// The journal's texts that recur for every level, translated once a run.
struct LevelCaptions {
    // Stands for the terminal in the validation lines when terminals show potentials.
    QString rank = tr("Rang %1");
    QString valid = tr("Borne %1: Etage valide : Symbole borne présent ( %2 )");
    QString missing = tr("Borne %1: Erreur étage : Symbole borne absent ( %2 )");
    // Ends up on the drawn terminal as well as in no journal line of its own; see ValiderEtage.
    QString error = tr("Erreur_Etage!");
    QString notFound = tr("[Non trouvé]");
};

// Holds references to the schematic, the settings and the analysis, which must outlive it. Call
// prepare once, then build for each strip.
class StripBuilder {
public:
    StripBuilder(TSchema& schema, const StripGenerationSettings& settings,
                 const TerminalAnalysis& analysis, LinkSources sources)
        : schema_(schema), settings_(settings), analysis_(analysis), sources_(sources),
          folios_(schema, settings),
          newFolios_(settings.autoStrips.placement == StripPlacement::newFolios),
          horizontal_(settings.autoStrips.orientation == TOrientationHV::Hori),
          separator_(settings.separatorText())
    {
    }

    void prepare(int chosenFolio)
    {
        folio_ = chosenFolio;
        // With new folios the chosen folio is ignored, and the first folio is added before any
        // strip is built.
        if (newFolios_) {
            folio_ = folios_.add();
            used_ = 0;
        }
        origin_ = OrigineBornierSurFolio(schema_, settings_, folio_);
        reportHeader();
    }

    // Takes one analysed strip from its terminals to the schematic. The steps depend on each
    // other: the length can be measured only once the strip is generated, and centring needs the
    // folio that fitOnFolio may have changed.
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

        // Starts at the running origin, right after the previous strip; fitOnFolio may still move
        // the strip to a fresh folio.
        Generer(strip, origin_, folio_, settings_.options.BorneFin, true,
                settings_.positionsVisible);
        if (newFolios_)
            fitOnFolio(strip);
        if (settings_.autoStrips.origin == StripOrigin::centre)
            CentrerBornier(schema_, settings_, strip, strip.Folio);
        // Measured before the strip is moved into the list, since `strip` must not be read
        // afterwards.
        const int length = LongueurTotale(strip);
        const TBornier& placed = schema_.ListB.push_back(std::move(strip));
        journal().Texte(tr("Creation du bornier: %1 sur le folio %2")
                            .arg(placed.name(), NumeroFolio(schema_, placed.Folio)));
        JournalBornesDuBornier(schema_, placed, false);
        // The next strip starts where this one ends: a horizontal strip of length 5000 generated
        // at X 1000 sets the next origin to X 6000. Y stays the same, and the reverse holds for
        // vertical strips.
        origin_ = origin_ + (horizontal_ ? TPoint{length, 0} : TPoint{0, length});
        // Raised only after fitOnFolio, which takes a count of 0 to mean the first strip.
        ++built_;
        if (settings_.links.add) {
            reportFieldTexts();
            // A copy per strip, so that `analysed` points to the terminals of this strip and
            // sources_ stays as it was given.
            LinkSources sources = sources_;
            sources.analysed = &found.terminals;
            AjouterLiaisons(schema_, placed, settings_, sources);
        }
    }

    int built() const { return built_; }
    const StripFolios& folios() const { return folios_; }

private:
    void reportFieldTexts() const
    {
        const StripLinks& links = settings_.links;
        if (!links.fieldTexts())
            return;
        Journal& out = journal();
        out.LigneVide();
        out.Texte(tr("Ajout des textes champs : Matériel connectés via un bornier"), clBlack,
                  fsBold);
        if (links.filter) {
            out.Texte(tr("Filtrer") + ": " + links.accepted);
            out.Texte(tr("sauf") + ": " + links.exceptions);
        }
    }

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

    // Adds the terminals in the order of the analysis, and checks and positions their levels as it
    // goes. Levels are validated only when absent ones are not to be reserved; a reserved level
    // has no symbol to find.
    void fill(TBornier& strip, const TerminalAnalysis::Strip& found)
    {
        const bool validate = !settings_.autoStrips.reserveAbsentLevels;
        if (validate)
            journal().Texte(tr("Validation des étages des bornes"), clBlack, fsBold);
        levelErrors_ = 0;
        int rank = 0;
        for (const TGenBorneFR& analysed : found.terminals.items()) {
            ++rank;
            // The reference is used only until the next terminal is added to the strip.
            TBorne& terminal = addTerminal(strip, analysed);
            for (int level = 1; level <= terminal.NbEtage(); ++level) {
                if (validate)
                    ValiderEtage(strip, terminal, level, rank);
                CalculerPositionEtage(terminal, analysed, level);
            }
            // Runs after validation, which writes an error text into a level without a valid
            // symbol; such a level is no longer empty and gets no second message here.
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

    // Adds one analysed terminal, showing its name or its potential, and leaves the position texts
    // to CalculerPositionEtage.
    TBorne& addTerminal(TBornier& strip, const TGenBorneFR& analysed) const
    {
        const bool potential = settings_.autoStrips.label == TerminalLabel::potential;
        const TGenBorneEtage& first = analysed.Etage[1];
        // A simple terminal must have its symbol on level 1, as the symbol's name and its field 2,
        // which selects the drawing, are read from there.
        if (analysed.IsBorneSimple()) {
            return AddBorneSimple(strip, potential ? first.Potentiel : analysed.DesignBorne.Borne,
                                  first.SymboleBorne->Nom(), first.SymboleBorne->Champ[2].Text);
        }
        TBorne& terminal = AddBorneBase(strip, analysed.DesignBorne.Borne);
        // The larger value wins, so that gaps keep their place: if the first call gives 3 and the
        // second 2, the terminal gets three levels.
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
            // A level of any other kind keeps the drawing and symbol name it had when the terminal
            // was added.
            const TTypeEtage kind = analysed.TypeEtage[level];
            if (kind == TTypeEtage::teSymboleExiste) {
                deck.Dessin = DessinBorneDepuisTexte(source.SymboleBorne->Champ[2].Text);
                deck.InfoGen.SymboleBorne = source.SymboleBorne->Nom();
            } else if (kind == TTypeEtage::teReserve) {
                deck.InfoGen.SymboleBorne = "Reserve";
                terminal.ReserverUnEtage(level);
            }
            deck.InfoGen.TextSurFil.clear();
        }
        return terminal;
    }

    // Looks the level up by its full name among the valid symbols of the analysis. The name must
    // be composed as the analysis composes it: strip X1, a dot and level name 3 give X1.3.
    void ValiderEtage(const TBornier& strip, TBorne& terminal, int level, int rank)
    {
        const QString name = strip.name() + separator_ + terminal.NomEtage(level, separator_);
        const bool potential = settings_.autoStrips.label == TerminalLabel::potential;
        // A potential does not tell which terminal is meant, as several may share it, so the rank
        // is shown instead.
        const QString shown =
            potential ? captions_.rank.arg(rank) : terminal.Etage[level].NumBorne.Text;
        if (analysis_.validSymbols.contains(name)) {
            journal().Texte(captions_.valid.arg(shown, name), clGreen);
            return;
        }
        ++levelErrors_;
        journal().Texte(captions_.missing.arg(shown, name), clRed, fsBold);
        // Replaces the shown text so that the fault is visible on the drawing too: terminal 12
        // reads "12: Erreur_Etage!".
        terminal.Etage[level].NumBorne.Text = terminal.Numero.Text + ": " + captions_.error;
    }

    void CalculerPositionEtage(TBorne& terminal, const TGenBorneFR& analysed, int level) const
    {
        const TSymbole* symbol = analysed.Etage[level].SymboleBorne;
        TEtageBorne& deck = terminal.Etage[level];
        // The null test must come first. A symbol outside the folios searched counts as not found,
        // even though it exists.
        if (!symbol || !settings_.autoStrips.folios.contains(symbol->Folio)) {
            deck.PosBorne.Text = captions_.notFound;
            return;
        }
        const int source = settings_.positionSource;
        // Sources 1 to 8 copy that field of the symbol; 0 or any other value gives the place of
        // the symbol in the chosen format.
        deck.PosBorne.Text =
            source >= 1 && source <= 8
                ? symbol->Champ[source].Text
                : analysis_.position(schema_, *symbol, 2, settings_.dimensions.Position.Format);
    }

    void VerifierPotentielsBorne(const TBornier& strip, const TBorne& terminal) const
    {
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            if (!terminal.Etage[level].NumBorne.Text.isEmpty())
                continue;
            // The size of the list serves as the terminal's number, which is right only because
            // the check runs just after the terminal is added.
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

    // Room along the direction of the strip: what is left from the user's origin if there is one,
    // otherwise the usable width or height of the folio.
    int availableLength(const TFolio& folio) const
    {
        if (settings_.autoStrips.origin == StripOrigin::userOrigin) {
            return horizontal_ ? folio.LargeurDisponible(schema_.Dive0.Origine)
                               : folio.HauteurDisponible(schema_.Dive0.Origine);
        }
        return horizontal_ ? folio.LargeurUtile() : folio.HauteurUtile();
    }

    // Decides whether the generated strip stays on the current folio or opens a new one, and keeps
    // used_ and origin_ in line with that choice.
    void fitOnFolio(TBornier& strip)
    {
        const int length = LongueurTotale(strip);
        const bool first = built_ == 0;
        // With one strip per folio only the first may stay. The limit is strict: with 25000 used
        // and a strip of 12000, the room must exceed 37000 plus fitClearance.
        const bool fits = (first || !settings_.autoStrips.onePerFolio) &&
                          length + used_ + fitClearance < availableLength(schema_.folio(folio_));
        // A first strip that is too long stays all the same, because a new folio would offer it no
        // more room.
        if (fits || (first && used_ == 0)) {
            used_ += length;
            return;
        }
        folio_ = folios_.add();
        used_ = length;
        const TPoint origin = OrigineBornierSurFolio(schema_, settings_, folio_);
        const TPoint shift = origin - strip.Origine;
        // The strip was generated after its predecessors, so it is moved back to the start of the
        // new folio. It moves along its own direction only; the other coordinate is kept.
        strip.Deplacer(horizontal_ ? TPoint{shift.X, 0} : TPoint{0, shift.Y});
        strip.SetFolio(folio_);
        // Lets build advance the origin from the new place, not from the one on the previous
        // folio.
        origin_ = strip.Origine;
    }

    TSchema& schema_;
    const StripGenerationSettings& settings_;
    const TerminalAnalysis& analysis_;
    LinkSources sources_;
    StripFolios folios_;
    bool newFolios_;
    bool horizontal_;
    QString separator_;
    LevelCaptions captions_;
    // Folio on which the next strip is generated.
    int folio_ = 0;
    // Total length of the strips on the current new folio, without fitClearance; not used when
    // strips go on an existing folio.
    int used_ = 0;
    // Where the next strip is generated, before any move by fitOnFolio or centring.
    TPoint origin_;
    int built_ = 0;
    // Counts for one strip; fill sets it back to 0.
    int levelErrors_ = 0;
};

} // namespace

BuiltStrips GenererBorniers(TSchema& schema, const StripGenerationSettings& settings,
                            const TerminalAnalysis& analysis, const LinkSources& sources,
                            int chosenFolio)
{
    StripBuilder builder(schema, settings, analysis, sources);
    // Must come before the first build, which relies on the folio and origin set here.
    builder.prepare(chosenFolio);
    // Each valid terminal symbol is a level of a strip; levels without one are few.
    if (settings.links.add)
        reserveLinks(schema, settings.links, int(analysis.validSymbols.size()), sources);
    for (const TerminalAnalysis::Strip& strip : analysis.strips)
        builder.build(strip);
    return {.strips = builder.built(),
            .firstNewFolio = builder.folios().first(),
            .newFolios = builder.folios().count()};
}

} // namespace quimbel
