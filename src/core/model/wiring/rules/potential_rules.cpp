// The analysis of potentials: one type of wire, one number and one cable for each.

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/nets/net_graph.h"
#include "core/model/wiring/numbering/number_selection.h"
#include "core/model/wiring/rules/rules_check.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "core/model/wiring/wires/wire_selection.h"

namespace quimbel {
namespace {

// Checks one net: its wire types, its numbers and its cables. A check writes a single line when
// the items agree; otherwise it marks the first item and lists them all. The listing is written
// even when the place had a mark already, since AjouterVre only decides whether report() adds its
// warning. The schematic and the marks are held by reference and must outlive the object.
class PotentialCheck {
public:
    // The count comes from wires_, as the parameter has been moved from by then. Members are
    // initialised in the order of their declaration, so wires_ is filled before heading_ reads it.
    PotentialCheck(const TSchema& schema, TListVRE& marks, int rank, Wires wires, Numbers numbers)
        : schema_(schema), marks_(marks), wires_(std::move(wires)), numbers_(std::move(numbers)),
          heading_(tr("Potentiel n° %1 ( Nb de conducteurs: %2 )").arg(rank).arg(wires_.size()))
    {
    }

    void checkWireTypes() const
    {
        if (CaracFilTousIdentique(wires_))
            return out_.Texte(heading_ + ": " + tr("Tous les conducteurs sont identiques"));

        report({wires_.front()->Folio, wires_.front()->PointMilieu()},
               tr("Conducteurs différents|sur un même potentiel"), name());
        out_.LigneVide();
        beginListing(true, tr("Tous les conducteurs ne sont pas identiques"),
                     tr("Liste et caractéristiques des conducteurs: "));
        // Sorts a copy, so that wires_ keeps the order whose first wire bears the mark.
        Wires sorted = wires_;
        sortWires(sorted, WireOrder::FolioThenLeft);
        for (const TFilBus* wire : sorted)
            list(wire->Folio, TexteCoordonnees(wire->A1) + TexteCoordonnees(wire->A2),
                 wire->TexteInfo_MEF());
        out_.LigneVide();
    }

    void checkNumbers() const
    {
        if (NumeroTousIdentique(numbers_))
            return out_.Texte(heading_ + ": " + tr("Tous les numéros sont identiques"));

        report({numbers_.front()->Folio, numbers_.front()->Pos},
               tr("Numéros différents|sur un même potentiel"), name());
        out_.LigneVide();
        beginListing(false, tr("Tous les numéros ne sont pas identiques"),
                     tr("Liste des numéros de ce potentiel: "));
        // A copy again: name() returns the text of numbers_.front(), and a later check of the same
        // net must still find the same name.
        Numbers sorted = numbers_;
        sortNumbersByFolioThenText(sorted);
        for (const TNumero* number : sorted)
            list(number->Folio, TexteCoordonnees(number->Pos), number->TexteInfo({}, 1));
        out_.LigneVide();
    }

    // Writes nothing when no cable is found for the wires. Otherwise each designator is compared
    // with the first one: with W2, W1, W2 the comparison fails on W1, the mark goes to the first
    // W2, and the listing runs W1, W2, W2.
    void checkCables() const
    {
        auto cables = ChercherDefCableDessous(wires_, schema_.ListDCa);
        if (cables.empty())
            return;
        const TDefCable& first = *cables.front();
        if (std::ranges::all_of(cables, [&](const TDefCable* cable) {
                return TextesEgaux(cable->Repere.Text, first.Repere.Text);
            }))
            return out_.Texte(heading_ + ": " + tr("Tous les câbles sont identiques"));

        report({first.Folio, first.A1}, tr("Câbles différents|sur un même potentiel"),
               first.Repere.Text);
        beginListing(true, tr("Tous les câbles ne sont pas identiques"),
                     tr("Liste des câbles de ce potentiel: "));
        std::ranges::stable_sort(cables, [](const TDefCable* a, const TDefCable* b) {
            return ComparerTexte(a->Repere.Text, b->Repere.Text) < 0;
        });
        for (const TDefCable* cable : cables)
            list(cable->Folio, TexteCoordonnees(cable->A1), cable->TexteInfo({}, 2));
        out_.LigneVide();
    }

private:
    QString name() const { return numbers_.empty() ? QString() : numbers_.front()->Text; }

    void report(FolioPoint place, const QString& message, const QString& code) const
    {
        if (!marks_.AjouterVre(place.folio, place.point, TVREType::vreAV, message))
            return;
        JournalAvertissement(
            true, {RemplacerBarreParEspace(message) + " [" + code + ']',
                   PositionPoint(schema_, place.point, place.folio, 2, {rFo, rVe, rHo, rPa}),
                   tr("Liaison non valide: "),
                   {},
                   {}});
        // Has to follow AjouterVre, since only then does the size count the new mark.
        out_.Lien_VRE(marks_.size());
    }

    // checkNumbers leaves the name out, because name() would give just the first of the numbers
    // that the listing shows to be different.
    void beginListing(bool withName, const QString& verdict, const QString& introduction) const
    {
        out_.Texte(heading_, clBlack, fsBold);
        if (withName) {
            out_.Texte(numbers_.empty() ? tr("Potentiel sans numéro ( non nommé )")
                                        : tr("Nom de ce potentiel: %1").arg(name()),
                       clBlack, fsBold);
        }
        out_.Texte(verdict, clRed, fsBold);
        out_.Texte(introduction);
    }

    void list(int folio, const QString& position, const QString& description) const
    {
        out_.Texte(
            tr("%1, Position%2: %3").arg(TexteFolioPublic(schema_, folio), position, description),
            clBlack, fsItalic);
    }

    Journal& out_ = journal();
    const TSchema& schema_;
    TListVRE& marks_;
    Wires wires_;
    Numbers numbers_;
    // Must stay declared below wires_, whose size the constructor reads to build this text.
    QString heading_;
};

/// The numbers of each net, in list order.
std::vector<Numbers> numbersOfNets(const std::vector<Net>& nets, const TListNum& numbers)
{
    // Maps each number to the rank of its net, then walks the schematic's list, so a net gets its
    // numbers in list order whatever order it holds them in: with a list n0, n1, n2 and nets {n2,
    // n0} and {n1}, the result is {n0, n2} and {n1}. The keys are addresses, so the nets must
    // point at the elements of this very list.
    QHash<const TNumero*, std::size_t> netOfNumber;
    for (std::size_t rank = 0; rank < nets.size(); ++rank) {
        for (const TNumero* number : nets[rank].numbers())
            netOfNumber.insert(number, rank);
    }
    // One entry for each net, left empty when the net has no number, so the ranks match those of
    // nets.
    std::vector<Numbers> found(nets.size());
    for (const TNumero& number : numbers) {
        if (const auto rank = netOfNumber.constFind(&number); rank != netOfNumber.cend())
            found[*rank].push_back(&number);
    }
    return found;
}

// The three rules named here are those that LancerVRE_Potentiel_107p1_p3 tests; a rule added there
// needs its caption here.
void introducePotentials(const TSchema& schema, const TOptionVRE& options)
{
    Journal& out = journal();
    const QString title = tr("Analyse des potentiels du schéma");
    out.LigneVide();
    out.SousTitre(title, tr("Liste des règles VRE incluses"));
    for (const Rule rule : {Rule::MixedWireTypes, Rule::MixedNumbers, Rule::MixedCables}) {
        if (options.includes(rule))
            out.Texte(ruleCaption(rule));
    }
    out.SousTitre(title, tr("Nb de conducteurs: %1").arg(schema.ListF.NombreConducteur()));
    out.LigneVide();
}

} // namespace

// Returns how many marks were added. This can be less than the number of differences listed in the
// journal, as a place that was already marked adds none.
int LancerVRE_Potentiel_107p1_p3(const TSchema& schema, const TOptionVRE& options,
                                 bool linkByNumber, TListVRE& marks)
{
    introducePotentials(schema, options);
    NetSources sources(schema);
    // Filtering and sorting come before the graph is built, because it takes its wires from
    // sources.
    sources.wires = conductorsOf(sources.wires);
    sortWires(sources.wires, WireOrder::FolioThenLeft);
    const TListRech graph(sources, linkByNumber);
    const std::vector<Net> nets = graph.nets();
    const std::vector<Numbers> numbers = numbersOfNets(nets, schema.ListN);

    const int marksBefore = marks.size();
    for (int rank = 0; rank < int(nets.size()); ++rank) {
        // Ranks run from 0 in the vectors but from 1 in the journal, so the first net is headed as
        // potential 1.
        const PotentialCheck potential(schema, marks, rank + 1, nets[rank].wires(), numbers[rank]);
        if (options.includes(Rule::MixedWireTypes))
            potential.checkWireTypes();
        if (options.includes(Rule::MixedNumbers))
            potential.checkNumbers();
        if (options.includes(Rule::MixedCables))
            potential.checkCables();
    }
    return marks.size() - marksBefore;
}

} // namespace quimbel
