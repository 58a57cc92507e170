#pragma once

#include "core/model/wiring/numbering/conductor_numbering.h"
#include "core/model/wiring/wires/wire_index.h"

namespace quimbel {

/// Finds the places of new numbers along wires. The schematic itself is left alone.
class NumberPlacer {
public:
    NumberPlacer(const TSchema& schema, const NumberingRequest& request);

    /// Whether the wire bears the number afterwards. When it cannot, the journal says so.
    bool place(const TFilBus& wire, const QString& text);

    /// The numbers placed, handed over once the placing is done.
    std::vector<TNumero> takePlaced() { return std::move(placed_); }
    const Wires& faultyWires() const { return faultyWires_; }

private:
    bool isShortForSeveral(const TFilBus& wire) const;
    bool hasEnoughNumbers(const TFilBus& wire) const;
    bool placeOnFormerNumbers(const TFilBus& wire, const QString& text);
    bool placeSeveral(const TFilBus& wire, const QString& text);
    bool placeOne(const TFilBus& wire, const QString& text);
    bool isFree(FolioPoint place) const;
    void addOn(const TFilBus& wire, TPoint point, const QString& text);
    void add(TNumero number);
    void reportFault(const TFilBus& wire, const QString& text, bool forced);

    const TSchema& schema_;
    const NumberingRequest& request_;
    const TOptionNum& options_;
    WireIndex conductors_;
    QSet<FolioPoint> taken_; ///< By numbers and by junctions.
    QHash<const TFilBus*, bool> outcomes_;
    QSet<const TNumero*> reused_;
    std::vector<TNumero> placed_;
    Wires faultyWires_;
};

} // namespace quimbel
