/*
 * Follows potentials through a schematic by walking a graph of nodes. Each node hangs on one wire
 * and may carry a link, a number shared by nodes that belong together though their wires lie
 * apart. The constructor builds the wire index, then the wires' meetings, then the nodes, and last
 * the rows that list nodes by wire and by link; a search needs them all. Searches go through Walk,
 * which keeps its own marks and leaves the graph unchanged, and the nets they return point into
 * its nodes.
 */
#include "core/model/wiring/nets/net_graph.h"

#include "core/model/schematic/schematic.h"

#include <array>

namespace quimbel {
namespace {

/// Two ends, each met by about one other wire: enough to gather them in one block.
constexpr std::size_t touchingsPerWire = 2;

/// Each side of a reference meets the wire that ends there, and often another that goes on.
constexpr std::size_t nodesPerReference = 4;

/// A cable entry is its stand-in, and a node for the wire at each of its ends.
constexpr std::size_t nodesPerEntry = 3;

/// Each pin of a terminal is a node for each wire through it, nearly always one.
std::size_t terminalPinCount(const NetSources& sources)
{
    std::size_t pins = 0;
    for (const TSymbole* symbol : sources.symbols) {
        if (symbol->IsBorne())
            pins += symbol->LBr.size();
    }
    return pins;
}

} // namespace

NetSources::NetSources(const TSchema& schema)
    : symbols(schema.ListS.pointers()), wires(schema.ListF.pointers()),
      junctions(schema.ListJ.pointers()), numbers(schema.ListN.pointers()),
      references(schema.ListR.pointers()), entries(schema.ListE.pointers())
{
}

NetSources::NetSources(const TSchema& schema, const TSetFolio& folios)
    : symbols(schema.ListS.GarderSelonFolio(folios)), wires(schema.ListF.GarderSelonFolio(folios)),
      junctions(schema.ListJ.GarderSelonFolio(folios)),
      numbers(schema.ListN.GarderSelonFolio(folios)),
      references(schema.ListR.GarderSelonFolio(folios)),
      entries(schema.ListE.GarderSelonFolio(folios))
{
}

/// Remembers the nodes met, so that successive nets never overlap.
class TListRech::Walk {
public:
    explicit Walk(const TListRech& graph, WalkLimits limits = {})
        : graph_(graph), limits_(limits), met_(graph.nodes_.size()),
          followed_(std::size_t(graph.linkCount_))
    {
    }

    bool hasMet(int node) const { return met_[node]; }

    /// The neighbours of each node come in the order of the graph: the first number met wins.
    Net from(std::span<const int> start)
    {
        // Only the queue starts afresh. The marks stay from one call to the next, so a start node
        // met by an earlier net adds nothing to this one.
        queue_.clear();
        enqueue(start);
        Net net;
        for (std::size_t next = 0; next < queue_.size(); ++next) {
            const auto node = std::size_t(queue_[next]);
            net.nodes.push_back(&graph_.nodes_[node]);

            // Only the tail added for this node gets sorted below. Sorting the whole queue would
            // move nodes already read and break the breadth-first order.
            const auto firstNeighbour = std::ssize(queue_);
            const int wire = graph_.nodeWires_[node];
            enqueue(graph_.nodesOfWire_[wire]);
            for (const int other : graph_.wiresTouching_[wire])
                enqueue(graph_.nodesOfWire_[other]);
            // Opening a link once is enough, since what the limits refuse now they would refuse
            // again. Without the mark, a row of 500 nodes would be read 500 times.
            if (const int link = graph_.nodeLinks_[node]; link != noLink && !followed_[link]) {
                followed_[link] = true;
                enqueue(graph_.nodesOfLink_[link]);
            }
            // Sorted, the neighbours do not depend on the order in which they were found.
            std::sort(queue_.begin() + firstNeighbour, queue_.end());
        }
        return net;
    }

private:
    /// Without limits, the node itself is not read.
    bool isWithinLimits(const TRech& node) const
    {
        // The closed reference is refused at each of its nodes, so its link is never opened. The
        // folio tested is the wire's, since a reference has nodes on two folios.
        return (!limits_.closed || node.Objet != limits_.closed) &&
               (!limits_.folio || node.F->Folio == *limits_.folio);
    }

    void enqueue(std::span<const int> nodes)
    {
        for (const int node : nodes) {
            if (!met_[node] && isWithinLimits(graph_.nodes_[node])) {
                met_[node] = true;
                queue_.push_back(node);
            }
        }
    }

    const TListRech& graph_;
    WalkLimits limits_;
    std::vector<bool> met_;
    std::vector<bool> followed_;
    std::vector<int> queue_;
};

TListRech::TListRech(const NetSources& sources, bool linkByNumber)
    : drawnCount_(int(sources.wires.size())), index_(withStandIns(sources))
{
    connectWires(sources);
    // Each wire is a node, and most terminal pins and numbers one more. Reserved whole: at 60,000
    // wires a doubling would copy megabytes into fresh pages.
    const std::size_t expectedNodes =
        index_.size() + terminalPinCount(sources) + sources.numbers.size() +
        nodesPerReference * sources.references.size() + nodesPerEntry * sources.entries.size();
    nodes_.reserve(expectedNodes);
    nodeWires_.reserve(expectedNodes);
    nodeLinks_.reserve(expectedNodes);
    // These nodes must be added first: the number of a drawn wire's node is then the rank of the
    // wire, which nets() and the search from a wire take for granted.
    for (int wire = 0; wire < drawnCount_; ++wire)
        addNode(TRech::Kind::Wire, index_[wire], wire, noLink);
    // A walk sorts neighbours by node number, so the order of these calls decides which kind of
    // object comes first among them.
    addTerminals(sources);
    addReferences(sources);
    addNumbers(sources, linkByNumber);
    addEntries(sources);
    indexNodes();
}

Wires TListRech::withStandIns(const NetSources& sources)
{
    Wires wires = sources.wires;
    for (const TEntreCable* entry : sources.entries) {
        wires.push_back(&standIns_.emplace_back(entry->A1, entry->A1, entry->Folio, TCaracFil{},
                                                TTipeCableFil::cable));
    }
    return wires;
}

void TListRech::connectWires(const NetSources& sources)
{
    // A wire's meetings by its ends are found in turn, and make its row as they come: only those
    // at junctions, fewer, are gathered as pairs. The index's own copy of the ends is read, the
    // wires themselves lying anywhere.
    std::vector<int> byEnds;
    byEnds.reserve(std::size_t(index_.size()) * touchingsPerWire);
    std::vector<int> rowEnds(std::size_t(index_.size()));
    for (int wire = 0; wire < index_.size(); ++wire) {
        const WireEnds& ends = index_.endsOf(wire);
        for (const TPoint end : {ends.A1, ends.A2}) {
            for (const int other : index_.endingAt({ends.folio, end})) {
                if (canConnect(wire, other))
                    byEnds.push_back(other);
            }
        }
        // Row n of byEnds starts where row n-1 stopped and ends before rowEnds[n]. If wire 0 meets
        // 3 and 5, and wire 1 meets 3, byEnds begins 3, 5, 3 and rowEnds 2, 3.
        rowEnds[std::size_t(wire)] = int(byEnds.size());
    }
    const std::vector<std::pair<int, int>> atJunctions = touchingsAtJunctions(sources);
    wiresTouching_ = Adjacency(index_.size(), [&](const auto& add) {
        int first = 0;
        for (int wire = 0; wire < index_.size(); ++wire) {
            const int last = rowEnds[std::size_t(wire)];
            for (int at = first; at < last; ++at)
                add(wire, byEnds[std::size_t(at)]);
            first = last;
        }
        for (const auto& [wire, other] : atJunctions)
            add(wire, other);
    });
}

std::vector<std::pair<int, int>> TListRech::touchingsAtJunctions(const NetSources& sources) const
{
    std::vector<std::pair<int, int>> touchings;
    for (const TJonction* junction : sources.junctions) {
        const auto wires = index_.around({junction->Folio, junction->Pos});
        for (const int wire : wires) {
            // Both loops run over the same wires, so each pair is tested in both orders. Coming up
            // in the lookup is not enough: the point where the two join must be the junction
            // itself.
            for (const int other : wires) {
                if (canConnect(wire, other) &&
                    index_[wire].junctionPointWith(index_[other]) == junction->Pos)
                    touchings.emplace_back(wire, other);
            }
        }
    }
    return touchings;
}

void TListRech::addTerminals(const NetSources& sources)
{
    for (const TSymbole* symbol : sources.symbols) {
        if (!symbol->IsBorne())
            continue;
        // One link for all the pins lets a walk come in by one and go out by another. It is
        // recorded even when no wire touches a pin, and the net of such a terminal is empty.
        const int link = linksByTerminal_[symbol] = newLink();
        for (const TBroche& pin : symbol->LBr) {
            // The stand-ins come last, and bring in the entries that start on the pin.
            for (const int wire : index_.through({symbol->Folio, pin.Pos}))
                addNode(TRech::Kind::Terminal, *symbol, wire, link);
        }
    }
}

void TListRech::addReferences(const NetSources& sources)
{
    for (const TRenvoiFolio* reference : sources.references) {
        // The wires at both sides share this link, which is how a net passes from one folio to the
        // other.
        const int link = newLink();
        for (const int wire :
             drawnWiresThrough({reference->folioOf(1), reference->R[1].Pos},
                               FolioPoint{reference->folioOf(2), reference->R[2].Pos}))
            addNode(TRech::Kind::Reference, *reference, wire, link);
    }
}

void TListRech::addNumbers(const NetSources& sources, bool linkByNumber)
{
    for (const TNumero* number : sources.numbers) {
        const auto wires = drawnWiresThrough({number->Folio, number->Pos});
        if (wires.empty())
            continue;
        // Numbers share their table of texts with cable entries: with linkByNumber, a number 12
        // and an entry 12 are one potential too. Without it, the number joins nothing.
        const int link = linkByNumber ? linkOfText(number->Text) : noLink;
        addNode(TRech::Kind::Number, *number, wires.front(), link, number->Text);
    }
}

void TListRech::addEntries(const NetSources& sources)
{
    int standIn = drawnCount_;
    for (const TEntreCable* entry : sources.entries)
        addNode(TRech::Kind::Entry, *entry, standIn++, linkOfText(entry->Text));

    for (const TEntreCable* entry : sources.entries) {
        for (const int wire :
             drawnWiresThrough({entry->Folio, entry->A1}, FolioPoint{entry->Folio, entry->A2})) {
            if (index_[wire].IsFil())
                addNode(TRech::Kind::Entry, *entry, wire, linkOfText(entry->Text), entry->Text);
        }
    }
}

void TListRech::addNode(TRech::Kind kind, const TAvecFolio& object, int wire, int link,
                        const QString& number)
{
    // The three lists grow together, a node having the same place in each. Only the addresses of
    // the object and the wire are kept, so the schematic must outlive the graph.
    nodes_.push_back({kind, wire >= drawnCount_, &object, &index_[wire], number});
    nodeWires_.push_back(wire);
    nodeLinks_.push_back(link);
}

void TListRech::indexNodes()
{
    nodesOfWire_ = Adjacency(index_.size(), [&](const auto& add) {
        for (int node = 0; node < std::ssize(nodeWires_); ++node)
            add(nodeWires_[std::size_t(node)], node);
    });
    nodesOfLink_ = Adjacency(linkCount_, [&](const auto& add) {
        for (int node = 0; node < std::ssize(nodeLinks_); ++node) {
            if (const int link = nodeLinks_[std::size_t(node)]; link != noLink)
                add(link, node);
        }
    });
}

int TListRech::newLink()
{
    return linkCount_++;
}

int TListRech::linkOfText(const QString& text)
{
    const auto known = linksByText_.constFind(text);
    return known != linksByText_.cend() ? *known : linksByText_[text] = newLink();
}

WireIndex::Ranks TListRech::drawnWiresThrough(FolioPoint first,
                                              std::optional<FolioPoint> second) const
{
    WireIndex::Ranks wires = index_.through(first);
    if (second) {
        for (const int wire : index_.through(*second)) {
            if (!wires.contains(wire))
                wires.push_back(wire);
        }
        std::ranges::sort(wires);
    }
    wires.removeIf([&](int wire) { return wire >= drawnCount_; });
    return wires;
}

Net TListRech::ChercherReseau(const TFilBus& wire, WalkLimits limits) const
{
    // Looking among the wires that end at A1 spares a scan of them all. The match is by address,
    // so a copy with the same ends gives an empty net.
    for (const int rank : index_.endingAt({wire.Folio, wire.A1})) {
        if (&index_[rank] == &wire)
            return Walk(*this, limits).from(std::array{rank});
    }
    return {};
}

Net TListRech::ChercherReseau(const TSymbole& terminal) const
{
    const auto link = linksByTerminal_.constFind(&terminal);
    if (link == linksByTerminal_.cend())
        return {};
    const std::span<const int> linked = nodesOfLink_[*link];
    std::vector<int> start(linked.begin(), linked.end());
    std::ranges::stable_sort(start, {}, [&](int node) { return nodeWires_[std::size_t(node)]; });
    return Walk(*this).from(start);
}

std::vector<Net> TListRech::nets() const
{
    std::vector<Net> found;
    Walk walk(*this);
    // Only drawn wires start a net, so an entry that no drawn wire reaches gives none. One walk
    // serves for all the nets, which is what keeps a node out of two of them.
    for (int wire = 0; wire < drawnCount_; ++wire) {
        if (!walk.hasMet(wire))
            found.push_back(walk.from(std::array{wire}));
    }
    return found;
}

QHash<const TFilBus*, QString> TListRech::numbersByWire() const
{
    QHash<const TFilBus*, QString> numbers;
    for (const Net& net : nets()) {
        const QString number = net.NumeroDuReseau();
        if (number.isEmpty())
            continue;
        for (const TFilBus* wire : net.wires())
            numbers.insert(wire, number);
    }
    return numbers;
}

} // namespace quimbel
