/*
 * Turns the link ends recorded along the generated strips into cable symbols added to the
 * schematic. `GenererSymbolesCables` first looks up the terminal symbol, cable and core of each
 * end, and feeds the ends that have a cable to `EndOrder`. Once sorted, that order is cut into
 * runs of neighbouring ends with the same cable designator and folio, and `CableSymbolBuilder`
 * makes at most one symbol from each run. Runs hold indexes into the vector of ends, so neither
 * that vector nor the order may change until the last run is built. The other public functions
 * caption the field choices and check the options and cables beforehand.
 */
#include "core/model/terminal_strip/generation/cable_symbols.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_products.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/generation/terminal_cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <span>

namespace quimbel {
namespace {

// These numbers are positions in the list made by `cableInformationChoices`: the designator at 0,
// the cable's fields from 1, the notation at 7 and the products from 8 to 13. The list follows
// `TDefCable::fieldCount` by itself but these constants do not, so a change in the number of
// fields has to be matched here.
constexpr int designatorChoice = 0;
constexpr int notationChoice = 7;
constexpr int firstProductChoice = 8;
constexpr int productChoices = 6;

QString caption()
{
    return tr("Symboles câbles / Ajouter les symboles câbles");
}

/// The position buttons and the link sides are captioned alike, by the strips' orientation.
QString sideCaption(TOrientationHV orientation, bool second)
{
    if (orientation == TOrientationHV::Hori)
        return second ? tr("Dessous le bornier") : tr("Dessus le bornier");
    return second ? tr("A droite du bornier") : tr("A gauche du bornier");
}

/// The journal's texts that recur for every cable and every link end, translated once a run.
struct JournalCaptions {
    QString symbol = tr("Symbole: %1 ( %2 )");
    // Nine entries let a field number serve as the index; entries 0 and 1 stay empty.
    std::array<QString, 9> fields; ///< "Champ N: %1" of fields 2 to 8, numbered already.
    QString coresBuilt = tr("Nb de brins générés: %1");
    QString coreTexts = tr("Textes sur les brins: %1");
    QString noText = tr("Aucun texte");
    QString notFound = tr("[Non trouvé]");
    QString terminalLine = tr("Borne %1 ( %2 ): ");
    QString cableOfLine = tr(" Câble %1");
    QString coreOfLine = tr(", Brin %1");
    QString endHeading = tr("%1 - Bornier: %2, Borne: %3");
    QString strip = tr("Bornier: ");
    QString folio = tr("Folio: ");
    QString positionA2 = tr("Position A2.");
    QString terminal = tr("Borne: ");
    QString position = tr("Position");
    QString symbolNotFound = tr("Symbole: [Non trouvé]");
    QString cable = tr("Câble ( définition ): ");
    QString cableNotFound = tr("Câble ( définition ): [Non trouvé]");
    QString notation = tr("Notation: ");
    QString core = tr("Brin: ");
    QString coreNotFound = tr("Brin: [Non trouvé]");
    QString corePosition = tr("Position: ");

    JournalCaptions()
    {
        // `arg` fills the lowest marker left, so the field number goes in now and the text later:
        // for field 3 the French caption becomes "Champ 3: %2", whose %2 is then the lowest
        // marker.
        for (int field = 2; field <= 8; ++field)
            fields[std::size_t(field)] = tr("Champ %1: %2").arg(field);
    }
};

/// A link end, with the cable core found under the wire of its terminal symbol.
struct CableEnd {
    CableSymbolPoint point;
    // Null when no valid symbol bears the name given by the link end; cable and core are then not
    // looked up and stay null too.
    const TSymbole* terminal = nullptr;
    const TDefCable* cable = nullptr;
    // May be null beside a cable, a case that the builder and both journal texts provide for.
    const TBrinCable* core = nullptr;
};

// The integer comparison is used only if both designators are whole numbers; a single one that is
// not sends the pair to the designator comparison.
bool designatorBefore(QStringView a, QStringView b, bool integers)
{
    if (integers)
        return ComparerEntierOuTexte(a, b) < 0;
    return ComparerRepere(a, b) < 0;
}

/// The ends that have a cable, by cable, then along the strip, so that the ends of one cable
/// follow each other. What the sort and the runs compare is read once, while each end's cable is
/// at hand: at the size of a large schematic the cables are out of the caches by the sort. The
/// designators are stretches of one shared text, which the sort reads as compact memory.
class EndOrder {
public:
    explicit EndOrder(bool horizontal) : horizontal_(horizontal) {}

    /// In the order of the ends, which is kept among ends that compare equal.
    void add(const CableEnd& end, std::size_t index)
    {
        // The cable is read without a check, so an end without one must not be added.
        const QString& designator = end.cable->Repere.Text;
        const TPoint point = end.point.point;
        // `from` is the length of the shared text before the append below, which is where this
        // designator will start: after "W1" and "W12" the next one starts at 5. Offsets are stored
        // instead of views because appending may move the text in memory. The position is X along
        // a horizontal strip and Y along a vertical one.
        keys_.push_back({.from = designators_.size(),
                         .length = designator.size(),
                         .integer = EstEntier(designator),
                         .along = horizontal_ ? point.X : point.Y,
                         .folio = end.point.folio,
                         .end = index});
        designators_ += designator;
    }

    void sort()
    {
        std::ranges::stable_sort(keys_, [this](const Key& a, const Key& b) {
            const QStringView first = designator(a);
            const QStringView second = designator(b);
            // Equal texts need no designator comparison and are ordered by their position along
            // the strip.
            if (first != second)
                return designatorBefore(first, second, a.integer && b.integer);
            return a.along < b.along;
        });
    }

    bool empty() const { return keys_.empty(); }

    /// The indexes of the ends of each run of one cable on one folio, run after run, valid as
    /// long as the order.
    std::vector<std::span<const std::size_t>> runs()
    {
        // The returned spans point into this member, so a second call refills what the spans of
        // the first one look at.
        sorted_.clear();
        sorted_.reserve(keys_.size());
        std::vector<std::size_t> starts;
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            // A run starts at the first key and wherever the designator or the folio differs from
            // the key before, which is why the keys must have been sorted.
            if (index == 0 || !sameRun(keys_[index - 1], keys_[index]))
                starts.push_back(index);
            sorted_.push_back(keys_[index].end);
        }
        // The closing bound lets each run lie between two neighbouring starts: 5 keys with runs
        // starting at 0 and 3 give 0, 3, 5, hence runs of 3 and 2 ends. Without keys the list is
        // just 0 and no run comes out.
        starts.push_back(keys_.size());
        std::vector<std::span<const std::size_t>> found;
        found.reserve(starts.size() - 1);
        for (std::size_t run = 0; run + 1 < starts.size(); ++run)
            found.push_back(std::span(sorted_).subspan(starts[run], starts[run + 1] - starts[run]));
        return found;
    }

private:
    struct Key {
        qsizetype from = 0;
        qsizetype length = 0;
        // Worked out once in `add`, so that the many comparisons of the sort need not parse the
        // text again.
        bool integer = false;
        int along = 0;
        int folio = 0;
        // The index that the caller gave to `add`, by which a run leads back to the full ends.
        std::size_t end = 0;
    };

    QStringView designator(const Key& key) const
    {
        // The view holds until the next `add`, which may move the shared text.
        return QStringView(designators_).mid(key.from, key.length);
    }

    bool sameRun(const Key& a, const Key& b) const
    {
        // Cables are told apart by their designator's text, not by their definition, so the ends
        // of two definitions with the same designator can share a run.
        return a.folio == b.folio && designator(a) == designator(b);
    }

    bool horizontal_;
    QString designators_;
    std::vector<Key> keys_;
    std::vector<std::size_t> sorted_;
};

// Moves from the first point by the sum of the two comb lengths, towards the side that the symbol
// faces. With A = 10, B = 5 and a first point at (100, 200), `haut` gives (100, 185) and `droite`
// gives (115, 200); the default case covers the left and gives (85, 200).
TPoint originFrom(TPoint first, const TOptionSymboleCable& looks)
{
    const int reach = looks.Peigne.A + looks.Peigne.B;
    switch (looks.Sens) {
    case TSens::haut:
        return {first.X, first.Y - reach};
    case TSens::bas:
        return {first.X, first.Y + reach};
    case TSens::droite:
        return {first.X + reach, first.Y};
    default:
        return {first.X - reach, first.Y};
    }
}

void RemplirChampsSymboleCable(const TDefCable& cable, TSymbole& symbol,
                               const CableSymbols& options)
{
    // `Champ` counts from 1 and the options from 0. A field without a choice is both hidden and
    // emptied, so that nothing remains of what the symbol held before. The builder replaces the
    // text of field 1 afterwards.
    for (int field = 1; field <= 8; ++field) {
        const std::optional<int> choice = options.fields[field - 1];
        symbol.Champ[field].Visible = choice.has_value();
        symbol.Champ[field].Text = choice ? TexteInfoCable(cable, *choice) : QString();
    }
    QString* references[] = {&symbol.RefConstr.Nom, &symbol.RefConstr.Ref1, &symbol.RefConstr.Ref2};
    // Unlike the fields, a reference without a choice keeps the value that the symbol already has.
    for (int index = 0; index < 3; ++index) {
        if (options.reference[index])
            *references[index] = TexteInfoCable(cable, *options.reference[index]);
    }
    // The products are appended, so those that the symbol may already carry stay in front.
    if (options.copyProducts)
        symbol.LPd.insert(symbol.LPd.end(), cable.LPd.begin(), cable.LPd.end());
    if (options.showNonEmpty)
        AfficherChampNonVide(symbol);
    // Fields are set under the first one only if the look does not bring an active offset of its
    // own.
    if (!options.looks.DecalageChamps.Actif)
        PlacerChampSousChamp1(symbol, true);
}

void JournalSymboleCable(const TSchema& schema, const TSymbole& symbol, int points,
                         const JournalCaptions& captions)
{
    Journal& out = journal();
    out.Texte(captions.symbol.arg(symbol.Nom(),
                                  TexteFolio(schema, symbol.Folio, TCodeFormatFolio::f_space)),
              clBlack, fsBold);
    for (int field = 2; field <= 8; ++field) {
        if (!symbol.Champ[field].Text.isEmpty())
            out.Texte(captions.fields[std::size_t(field)].arg(symbol.Champ[field].Text));
    }
    out.Texte(captions.coresBuilt.arg(points));
    // The texts are read back from the finished symbol, not from the run, so that the journal
    // tells what the symbol really contains.
    QStringList texts;
    for (const TTexte& text : symbol.LTe)
        texts.push_back(text.Text[0]);
    out.Texte(captions.coreTexts.arg(texts.size()), clBlack, fsBold);
    out.Texte(texts.isEmpty() ? captions.noText : "  " + texts.join(", "));
    out.LigneVide();
}

/// The strips that each cable reaches, by designator: enough to tell which reach several.
class CableStrips {
public:
    void add(const QString& designator, const QString& foldedStrip)
    {
        const auto first = firstStrips_.constFind(designator);
        // One remembered strip per cable is enough: with strips x1, x1, x2 the first is stored,
        // the second changes nothing and the third marks the cable. Strip names must come in
        // folded, or "X1" and "x1" would count as two strips.
        if (first == firstStrips_.constEnd())
            firstStrips_.insert(designator, foldedStrip);
        else if (*first != foldedStrip)
            across_.insert(designator);
    }

    /// In the order of their designators' characters.
    QStringList acrossStrips() const
    {
        // The set has no defined order, so the list is sorted to read the same from one run to the
        // next.
        QStringList cables(across_.begin(), across_.end());
        std::ranges::sort(cables);
        return cables;
    }

private:
    QHash<QString, QString> firstStrips_;
    QSet<QString> across_;
};

// Prepares once the look shared by all symbols, then `build` completes a copy of it for each run.
// It keeps references to the schematic, the options and the captions, which must outlive it.
class CableSymbolBuilder {
public:
    CableSymbolBuilder(TSchema& schema, const StripGenerationSettings& settings,
                       const JournalCaptions& captions)
        : schema_(schema), options_(settings.cableSymbols), captions_(captions),
          horizontal_(settings.autoStrips.orientation == TOrientationHV::Hori)
    {
        looks_ = options_.looks;
        // The direction and mode set in the options are overruled. The direction follows from the
        // strip's orientation and the chosen side: above or below a horizontal strip, left or
        // right of a vertical one. The mode is that of a list of points, which `build` fills.
        looks_.Sens = horizontal_ ? (options_.secondSide ? TSens::bas : TSens::haut)
                                  : (options_.secondSide ? TSens::droite : TSens::gauche);
        looks_.ModeGeneration = TModeGenerationSC::mgListPt;
    }

    /// Builds the symbol of the ends of `run`, which are of one cable, or of none.
    void build(const std::vector<CableEnd>& ends, std::span<const std::size_t> run)
    {
        // The run must not be empty. Its ends share one folio, so the first end's folio stands for
        // the whole run, and after the sort that end is the one with the smallest position along
        // the strip.
        const CableEnd& front = ends[run.front()];
        TOptionSymboleCable looks = looks_;
        looks.Folio = front.point.folio;
        looks.Origine = originFrom(front.point.point, looks);
        looks.LPoint.clear();
        QStringList cores;
        for (const std::size_t index : run) {
            const CableEnd& end = ends[index];
            // Normally an end counts only if a core was found; with `includeUnwired` a terminal
            // and a cable suffice. Of three ends, one of them without a core, two points are kept
            // in the first case and three in the second, with two core texts in both.
            if (options_.includeUnwired ? end.terminal && end.cable : end.core != nullptr)
                looks.LPoint.push_back(end.point.point);
            if (end.core)
                cores.push_back(end.core->Texte);
        }
        // A run whose ends were all left out makes no symbol and is not counted, so the total can
        // be lower than the number of runs.
        if (looks.LPoint.empty())
            return;
        const TDefCable* cable = front.cable;
        looks.Trait.Couleur.Color = cable ? cable->Couleur() : TColor();
        looks.Texte.List = cores;
        TSymbole symbol;
        DefinirSymboleCable(symbol, looks);
        symbol.setFolio(looks.Folio);
        if (cable) {
            RemplirChampsSymboleCable(*cable, symbol, options_);
            // Has to follow the filling of the fields, because it replaces whatever choice was
            // made for field 1 by the cable's designator.
            symbol.Champ[1].Text = cable->Repere.Text;
        } else {
            symbol.Champ[1].Text = captions_.notFound;
        }
        // The local symbol has been moved from, so the journal must read the one now in the
        // schematic.
        const TSymbole& placed = schema_.ListS.push_back(std::move(symbol));
        JournalSymboleCable(schema_, placed, int(looks.LPoint.size()), captions_);
        ++built_;
    }

    int built() const { return built_; }

private:
    TSchema& schema_;
    const CableSymbols& options_;
    const JournalCaptions& captions_;
    bool horizontal_;
    TOptionSymboleCable looks_;
    int built_ = 0;
};

/// Where each link end lies and what was found for it, in detail.
void journalEnd(const TSchema& schema, const TerminalAnalysis& analysis, const CableEnd& end,
                int index, const JournalCaptions& captions)
{
    // The number fills %1 first; the strip and the terminal then go in together, so that a percent
    // marker inside the strip's name is not taken for the terminal's place.
    Journal& out = journal();
    out.Texte(captions.endHeading.arg(index).arg(end.point.strip, end.point.terminalSymbol),
              clBlack, fsBold);
    out.Texte(captions.strip + end.point.strip);
    out.Texte(captions.folio + TexteFolio(schema, end.point.folio, TCodeFormatFolio::f_) +
              captions.positionA2 + TexteCoordonnees(end.point.point));
    if (end.terminal) {
        out.Texte(captions.terminal + end.terminal->Nom());
        out.Texte(captions.folio + TexteFolio(schema, end.terminal->Folio, TCodeFormatFolio::f_) +
                  ", " + captions.position + ": " + analysis.position(schema, *end.terminal, 0));
    } else {
        out.Texte(captions.symbolNotFound);
    }
    // The rest of the report reads through the cable, so it stops here, with the same blank line
    // that closes a complete entry.
    if (!end.cable) {
        out.Texte(captions.cableNotFound);
        out.LigneVide();
        return;
    }
    out.Texte(captions.cable + end.cable->Repere.Text);
    out.Texte(captions.folio + TexteFolio(schema, end.cable->Folio, TCodeFormatFolio::f_) + ", " +
              captions.position + ": " + PositionPoint(schema, end.cable->A1, end.cable->Folio, 3));
    out.Texte(captions.notation + end.cable->Brin.Notation);
    if (end.core) {
        out.Texte(captions.core + end.core->Texte);
        out.Texte(captions.corePosition +
                  PositionPoint(schema, end.core->Pos, end.cable->Folio, 3));
    } else {
        out.Texte(captions.coreNotFound);
    }
    out.LigneVide();
}

/// The end's line of the journal, with its cable and core found.
QString endLine(const TSchema& schema, const TerminalAnalysis& analysis, const CableEnd& end,
                const JournalCaptions& captions)
{
    // The end's terminal must have been found; `completeEnds` journals the others itself and does
    // not come here for them.
    QString line =
        captions.terminalLine.arg(end.terminal->Nom(), analysis.position(schema, *end.terminal, 1));
    if (!end.cable)
        return line + captions.notFound;
    line += captions.cableOfLine.arg(end.cable->Repere.Text);
    if (end.core)
        line += captions.coreOfLine.arg(end.core->Texte);
    return line;
}

/// Finds each end's terminal, cable and core, reports them, and orders the ends that have a cable.
std::vector<CableEnd> completeEnds(const TSchema& schema, const TerminalAnalysis& analysis,
                                   const TerminalCableCores& cores,
                                   std::vector<CableSymbolPoint> points,
                                   const JournalCaptions& captions, EndOrder& order)
{
    // Keeps one end per point, in the order received, even when nothing is found for it: the
    // indexes given to the order and the numbers of the detailed journal both count on it.
    std::vector<CableEnd> ends;
    ends.reserve(points.size());
    Journal& out = journal();
    out.Texte(tr("Analyse des symboles bornes du schéma"), clBlack, fsBold);
    for (CableSymbolPoint& point : points) {
        // The point is moved into the end, so from here on it has to be read through `end.point`.
        CableEnd& end = ends.emplace_back(CableEnd{std::move(point)});
        end.terminal = analysis.validSymbols.value(end.point.terminalSymbol);
        if (!end.terminal) {
            out.Texte(end.point.terminalSymbol + ": " + captions.notFound);
            continue;
        }
        if (const std::optional<CableCore> found = cores.of(end.terminal)) {
            end.cable = found->cable;
            end.core = found->core;
            // The order takes the index of the end just appended and copies what it compares, so
            // the cable is not read again for the sort.
            order.add(end, ends.size() - 1);
        }
        out.Texte(endLine(schema, analysis, end, captions));
    }
    return ends;
}

} // namespace

// The position of a caption in this list is the choice number that `TexteInfoCable` understands,
// so entries must be added or moved in both together.
QStringList cableInformationChoices(const QStringList& fieldNames)
{
    QStringList choices{tr("Repère")};
    for (int field = 1; field <= TDefCable::fieldCount; ++field) {
        // If fewer names are given than the cable has fields, the remaining captions show just
        // their field number.
        const QString name = field <= fieldNames.size() ? fieldNames[field - 1] : QString();
        choices.push_back(tr("%1 ( Champ %2 )").arg(name).arg(field));
    }
    choices.push_back(tr("Notations des brins"));
    for (int product = 1; product <= productChoices; ++product)
        choices.push_back(tr("Produit %1").arg(product));
    return choices;
}

QString TexteInfoCable(const TDefCable& cable, int choice)
{
    if (choice == designatorChoice)
        return cable.Repere.Text;
    if (choice >= 1 && choice <= TDefCable::fieldCount)
        return cable.Champ[choice].Text;
    if (choice == notationChoice)
        return cable.Brin.Notation;
    // Choice 9 gives index 1, the second product; if the cable has a single product, the text is
    // the "not valid" one for product 2. Choices outside the list, such as -1 or 14, fall through
    // to the error text.
    const int product = choice - firstProductChoice;
    if (product >= 0 && product < productChoices) {
        if (product < int(cable.LPd.size()))
            return TexteProduitSiExiste(cable, product);
        return tr("Produit %1: Non valide").arg(product + 1);
    }
    return tr("Erreur");
}

// The checks run in turn and the first one that fails supplies the message, so one fault is told
// at a time. An empty list means that the options can be used.
QStringList cableSymbolFault(const StripGenerationSettings& settings)
{
    const QString title = caption() + ": ";
    if (settings.dimensions.Fractionner.Mode != mfAucun)
        return {title, tr("Onglet Dimensions / Fractionnement / Autoriser: "),
                tr("Cette option est actuellement non gérée"),
                tr("lors de la génération de symboles câbles")};
    if (!settings.links.add)
        return {title, tr("Il faut obligatoirement cocher: "),
                tr("Onglet Liaison / Ajouter les liaisons devant les bornes")};
    const bool second = settings.cableSymbols.secondSide;
    // The symbols are built from link ends on their own side of the strip, so the links of that
    // same side must be asked for; links on the opposite side do not help.
    if (second ? !settings.links.secondSide : !settings.links.firstSide) {
        const QString side = sideCaption(settings.autoStrips.orientation, second);
        return {tr("Onglet Symboles câbles / Position: ") + side,
                tr("Il faut obligatoirement cocher: "), tr("Onglet Liaison / ") + side};
    }
    return {};
}

QStringList cablesAcrossStrips(const TerminalAnalysis& analysis, const TerminalCableCores& cores)
{
    CableStrips stripsOfCables;
    for (const TerminalAnalysis::Strip& strip : analysis.strips) {
        // Strip names are folded so that a difference of case does not make two strips of one.
        const QString folded = strip.name.toCaseFolded();
        for (const TGenBorneFR& terminal : strip.terminals.items()) {
            // The levels above the last symbol counted have none: at the size of a large
            // schematic, reading them would fetch each terminal's records from memory.
            int symbols = 0;
            for (int level = 1; level <= maxTerminalLevel && symbols < terminal.DesignBorne.Etage;
                 ++level) {
                const TSymbole* symbol = terminal.Etage[level].SymboleBorne;
                if (!symbol)
                    continue;
                // Counts the symbols met, not the levels visited: with a count of 2 and symbols at
                // levels 1 and 3, the empty level 2 is passed over and the loop ends after level
                // 3.
                ++symbols;
                if (const std::optional<CableCore> found = cores.of(symbol))
                    stripsOfCables.add(found->cable->Repere.Text, folded);
            }
        }
    }
    return stripsOfCables.acrossStrips();
}

void reportCablesAcrossStrips(const TSchema& schema, const QStringList& cables)
{
    Journal& out = journal();
    out.SousTitre(tr("Paramètre des borniers à générer"),
                  tr("Folio: Sur un ou plusieurs nouveaux folios / Un bornier par folio"));
    out.Texte({tr("Certains câbles ont des brins reliés à des borniers"),
               tr("qui seraient sur des folios différents."),
               tr("Ce qui est impossible à dessiner")});
    out.Texte(tr("( avec le choix : Un bornier par folio )"), clBlack, fsBold);
    out.LigneVide();
    out.Texte(tr("Liste des câbles concernés: "), clBlack, fsBold);
    for (const QString& designator : cables) {
        out.Texte(tr("Câble: ") + designator, clBlack, fsBold);
        // Several definitions may bear the designator; each gets its own line with its folio and
        // notation.
        for (const TDefCable* cable : schema.ListDCa.named(designator)) {
            out.Texte(TexteFolio(schema, cable->Folio, TCodeFormatFolio::f_2p) + ": " +
                      cable->Brin.Notation);
        }
    }
}

int GenererSymbolesCables(TSchema& schema, const StripGenerationSettings& settings,
                          const TerminalAnalysis& analysis, const TerminalCableCores& cores,
                          std::vector<CableSymbolPoint> points)
{
    journal().SousTitre(caption(), tr("1 - Analyse des symboles bornes"));
    const JournalCaptions captions;
    EndOrder order(settings.autoStrips.orientation == TOrientationHV::Hori);
    // The ends are complete and fixed from here on, since the order and its runs refer to them by
    // index.
    const std::vector<CableEnd> ends =
        completeEnds(schema, analysis, cores, std::move(points), captions, order);
    if (settings.cableSymbols.detailedJournal) {
        journal().SousTitre(tr("Analyse des symboles bornes du schéma"),
                            tr("Détailler le journal ( analyse des bornes )"));
        // Lists the ends in the order received, those without terminal or cable included, numbered
        // from 1.
        for (int index = 0; index < int(ends.size()); ++index)
            journalEnd(schema, analysis, ends[index], index + 1, captions);
    }
    order.sort();

    journal().SousTitre(caption(), tr("2 - Génération des symboles câbles sur le schéma "));
    // True without any link end, but also when no end led to a cable. The error is journalled and
    // the count is 0, with the schematic unchanged.
    if (order.empty()) {
        JournalErreurFatale(true, {caption(), tr("Aucun bornier et/ou aucune liaison trouvé."),
                                   tr("Aucun symbole câble généré")});
        return 0;
    }
    const std::vector<std::span<const std::size_t>> runs = order.runs();
    // Room for the largest possible number of new symbols, one per run.
    schema.ListS.reserve(schema.ListS.size() + int(runs.size()));
    CableSymbolBuilder builder(schema, settings, captions);
    for (const std::span<const std::size_t> run : runs)
        builder.build(ends, run);
    return builder.built();
}

} // namespace quimbel
