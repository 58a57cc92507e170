#pragma once

#include "core/model/wiring/nets/net_graph.h"
#include "core/model/wiring/nets/pin_index.h"
#include "core/model/wiring/nets/reached_pins.h"

namespace quimbel {

/// The questions that are asked of the nets of a whole schematic. Make one per operation and ask
/// it as often as needed: it does not see later changes to wires, pins and numbers.
class NetSearch {
public:
    /// What a terminal is wired to.
    struct TerminalLinks {
        TListSymBro pins;
        const TNumero* Numero = nullptr; ///< The first one of its net.
    };

    /// With `linkByNumber`, wires that bear the same number are one potential.
    NetSearch(const TSchema& schema, bool linkByNumber);

    const TListRech& graph() const { return graph_; }
    Net netOf(const TFilBus& wire) const { return graph_.ChercherReseau(wire); }
    QString ChercherNumeroDuReseau(const TFilBus& wire) const;

    /// The wires of its own folio that a wire reaches without going through a reference.
    Wires wiresOnFolioBehind(const TFilBus& wire, const TRenvoiFolio& closed) const;

    /// The pins on which these wires end, in the order of the symbols.
    TListSymBro ChercherBrocheSurLesFil(const Wires& wires) const;
    TListSymBro ChercherBrocheDuReseau(const TFilBus& wire, bool onItsFolioOnly) const;
    /// Nothing for a symbol that is not a terminal of at most four pins.
    TerminalLinks ChercherBrocheRelieA(const TSymbole& terminal) const;

    /// One line per cable definition drawn over the potential of each wire.
    QStringList ChercherCableSousPotentiel(const Wires& wires) const;

    /// Writes a page of the journal that lists the objects of a net.
    void reportNet(const Net& net) const;

private:
    /// How many wires its net has on its folio.
    int folioShareOf(const TFilBus& wire) const;

    const TSchema& schema_;
    TListRech graph_;
    PinIndex pins_;
    mutable QHash<const TFilBus*, int> folioShares_;
};

/// Gives each wired terminal the number of its net, in its `ChaineSorvig`.
void AffecterNumeroAuxBornes_PP(TSchema& schema, bool linkByNumber, TLePlusProche horizontal,
                                TLePlusProche vertical);

} // namespace quimbel
