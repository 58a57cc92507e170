/*
 * Answers questions about the nets of a schematic by combining walks of the graph with lookups of
 * pins by position. NetSearch builds the graph and the pin index once, and its methods then only
 * read them, apart from a table of wire counts filled on demand. The schematic is kept by
 * reference and read again for numbers, cables and texts, so it must outlive the search.
 * AffecterNumeroAuxBornes_PP works on a graph of its own and writes to the schematic.
 */
#include "core/model/wiring/nets/net_search.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/wires/attached_wires.h"

#include <map>

namespace quimbel {
namespace {

constexpr std::size_t maxTerminalPins = 4;

} // namespace

NetSearch::NetSearch(const TSchema& schema, bool linkByNumber)
    : schema_(schema), graph_(schema, linkByNumber), pins_(schema.ListS)
{
}

QString NetSearch::ChercherNumeroDuReseau(const TFilBus& wire) const
{
    return netOf(wire).NumeroDuReseau();
}

int NetSearch::folioShareOf(const TFilBus& wire) const
{
    if (!folioShares_.contains(&wire)) {
        // One walk fills in the whole net: with 5 wires on folio 3 and 2 on folio 8, the first
        // five get 5 and the others 2. A wire that is not in the graph adds nothing, and its share
        // is 0.
        const Wires net = netOf(wire).wires();
        QHash<int, int> countByFolio;
        for (const TFilBus* member : net)
            ++countByFolio[member->Folio];
        for (const TFilBus* member : net)
            folioShares_.insert(member, countByFolio[member->Folio]);
    }
    return folioShares_.value(&wire);
}

Wires NetSearch::wiresOnFolioBehind(const TFilBus& wire, const TRenvoiFolio& closed) const
{
    // A supply rail runs through hundreds of folios, but seldom comes back to one.
    Wires found = graph_.ChercherReseau(wire, {&closed, wire.Folio}).wires();
    // Fewer than the net's share means that some wires may be reached only by way of other folios,
    // so the walk is done again without the folio limit. With a share of 6, finding 4 leads to the
    // second walk; if that gives 5, the sixth lies behind the closed reference.
    if (std::ssize(found) < folioShareOf(wire)) {
        found = graph_.ChercherReseau(wire, {&closed}).wires();
        std::erase_if(found, [&](const TFilBus* other) { return other->Folio != wire.Folio; });
    }
    return found;
}

TListSymBro NetSearch::ChercherBrocheSurLesFil(const Wires& wires) const
{
    // Keyed by rank, the pins come out in the order of the symbols, and one reached by several
    // wires is kept once.
    std::map<int, SymbolPin> byRank;
    for (const TFilBus* wire : wires) {
        for (const TPoint end : {wire->A1, wire->A2}) {
            for (const SymbolPin& pin : pins_.at({wire->Folio, end}))
                byRank.emplace(pin.rank, pin);
        }
    }
    TListSymBro reached;
    for (const auto& [rank, pin] : byRank)
        reached.push_back({.SAu = pin.symbol, .Bro = pin.pin});
    return reached;
}

TListSymBro NetSearch::ChercherBrocheDuReseau(const TFilBus& wire, bool onItsFolioOnly) const
{
    const TListSymBro reached = ChercherBrocheSurLesFil(netOf(wire).wires());
    return onItsFolioOnly ? FiltrerSelonFolio(reached, wire.Folio) : reached;
}

NetSearch::TerminalLinks NetSearch::ChercherBrocheRelieA(const TSymbole& terminal) const
{
    TerminalLinks links;
    if (!terminal.IsBorne() || terminal.LBr.size() > maxTerminalPins)
        return links;

    QSet<const TBroche*> seen;
    const auto reach = [&](FolioPoint place) {
        for (const SymbolPin& pin : pins_.at(place)) {
            if (pin.symbol == &terminal || seen.contains(pin.pin))
                continue;
            seen.insert(pin.pin);
            links.pins.push_back({.SAu = pin.symbol, .SBo = &terminal, .Bro = pin.pin});
        }
    };
    // Pins that lie right on the terminal's own are taken first, as they need no wire between
    // them.
    for (const TBroche& pin : terminal.LBr)
        reach({terminal.Folio, pin.Pos});
    for (const TFilBus* wire : graph_.ChercherReseau(terminal).wires()) {
        reach({wire->Folio, wire->A1});
        reach({wire->Folio, wire->A2});
        // The first wire of the net that bears a number settles it, but the loop goes on for the
        // pins.
        if (!links.Numero) {
            links.Numero = schema_.ListN.firstOnFolio(
                wire->Folio, [&](const TNumero& number) { return number.IsSurFil(*wire); });
        }
    }
    return links;
}

QStringList NetSearch::ChercherCableSousPotentiel(const Wires& wires) const
{
    QStringList lines;
    for (const TFilBus* wire : wires) {
        for (const TDefCable* cable :
             ChercherDefCableDessous(netOf(*wire).wires(), schema_.ListDCa)) {
            const QString folio = TexteFolio(schema_, cable->Folio, TCodeFormatFolio::f_space);
            lines << cable->TexteInfo(folio, 2) + ": " + folio + " - " +
                         PositionPoint(schema_, cable->A1, cable->Folio, 2, {rVe, rHo});
        }
    }
    return lines;
}

void NetSearch::reportNet(const Net& net) const
{
    auto objects = net.objects();
    std::ranges::stable_sort(objects, {}, &TAvecFolio::Folio);
    const QString count = tr("Nombres d'objets du réseau: %1").arg(objects.size());

    Journal& out = journal();
    // The page starts from an empty journal, so anything to be added about the same net must be
    // written after this call.
    out.EffacerTout();
    out.SetEnTete(LogicielActif(), schema_.FileName, tr("Recherche d'un réseau ( équipotentiel )"));
    out.SousTitre(tr("Liste des objets du réseau"));
    out.Texte("( " + count + " )", clBlack, fsBold);
    out.LigneVide();
    for (const TAvecFolio* object : objects)
        out.Texte(PositionObjet(schema_, *object, {rVe, rHo}));
    out.LigneVide();
    out.Texte(count, clBlack, fsBold);
}

void AffecterNumeroAuxBornes_PP(TSchema& schema, bool linkByNumber, TLePlusProche horizontal,
                                TLePlusProche vertical)
{
    const TListRech graph(schema, linkByNumber);
    QHash<const TSymbole*, QString> numbers;
    for (const Net& net : graph.nets()) {
        for (const TSymbole* terminal : net.terminals())
            numbers.insert(terminal, net.numberOfTerminal(*terminal, horizontal, vertical));
    }
    // The table is keyed by the addresses of the symbols, so the list must not be rebuilt before
    // this loop. A symbol absent from it keeps its text, while an empty number found for a
    // terminal replaces the old one.
    for (TSymbole& symbol : schema.ListS)
        symbol.ChaineSorvig = numbers.value(&symbol, symbol.ChaineSorvig);
}

} // namespace quimbel
