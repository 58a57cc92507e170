#pragma once

#include "core/foundation/containers/adjacency.h"
#include "core/model/wiring/nets/net.h"
#include "core/model/wiring/wires/wire_index.h"

#include <deque>

namespace quimbel {

class TSchema;

/// The objects that carry potentials. The order of the wires is that in which nets come out.
struct NetSources {
    Selection<const TSymbole> symbols;
    Wires wires;
    Selection<const TJonction> junctions;
    Numbers numbers;
    Selection<const TRenvoiFolio> references;
    Selection<const TEntreCable> entries;

    NetSources(const TSchema& schema);
    NetSources(const TSchema& schema, const TSetFolio& folios);
};

/// Where a search stops short of the whole net.
struct WalkLimits {
    const TRenvoiFolio* closed = nullptr; ///< It does not go through this reference,
    std::optional<int> folio = {};        ///< nor leave this folio.
};

/// The graph in which potentials are followed. Wires connect by their geometry; terminals, folio
/// references and cable entries of the same text link wires that lie apart. Other symbols do not.
///
/// Built once per operation, in linear time; it does not see later changes to the schematic.
class TListRech {
public:
    /// With `linkByNumber`, wires that bear the same number are one potential.
    TListRech(const NetSources& sources, bool linkByNumber);
    TListRech(const TListRech&) = delete;
    TListRech& operator=(const TListRech&) = delete;

    /// Breadth first from a wire. Empty for a wire that is not in the graph.
    Net ChercherReseau(const TFilBus& wire, WalkLimits limits = {}) const;
    /// The net that goes through a terminal symbol.
    Net ChercherReseau(const TSymbole& terminal) const;

    /// Every net that has a wire, each walked from its first wire.
    std::vector<Net> nets() const;
    /// The number of the net of each wire that has one.
    QHash<const TFilBus*, QString> numbersByWire() const;

private:
    static constexpr int noLink = -1;

    class Walk;

    Wires withStandIns(const NetSources& sources);
    void connectWires(const NetSources& sources);
    std::vector<std::pair<int, int>> touchingsAtJunctions(const NetSources& sources) const;
    /// A walk takes each wire's own nodes anyway.
    bool canConnect(int wire, int other) const
    {
        return wire != other && index_.endsOf(wire).kind == index_.endsOf(other).kind;
    }
    void addTerminals(const NetSources& sources);
    void addReferences(const NetSources& sources);
    void addNumbers(const NetSources& sources, bool linkByNumber);
    void addEntries(const NetSources& sources);
    void addNode(TRech::Kind kind, const TAvecFolio& object, int wire, int link,
                 const QString& number = {});
    void indexNodes();
    int newLink();
    int linkOfText(const QString& text);
    WireIndex::Ranks drawnWiresThrough(FolioPoint first,
                                       std::optional<FolioPoint> second = {}) const;

    std::deque<TFilBus> standIns_; ///< One per cable entry.
    int drawnCount_;               ///< The drawn wires come first in the index, and as nodes.
    WireIndex index_;
    std::vector<TRech> nodes_;
    // What a walk follows from each node, apart from the nodes themselves: it reads them in order
    // from a few bytes a node rather than from the whole of each node.
    std::vector<int> nodeWires_; ///< Rank of each node's `F` in the index.
    std::vector<int> nodeLinks_;
    int linkCount_ = 0;
    Adjacency nodesOfWire_;
    Adjacency wiresTouching_; ///< The other wires that each wire meets.
    Adjacency nodesOfLink_;
    QHash<QString, int> linksByText_;
    QHash<const TSymbole*, int> linksByTerminal_;
};

} // namespace quimbel
