#pragma once

#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wire_number.h"

namespace quimbel {

class TSymbole;

/// A node of the net graph: one object of the schematic, where it touches one wire.
struct TRech {
    enum class Kind { Wire, Terminal, Reference, Number, Entry };

    // The two small fields side by side: a graph holds one node per wire and more.
    Kind kind = Kind::Wire;
    bool Virtuel = false; ///< `F` is a stand-in of no length, at the start of a cable entry.
    const TAvecFolio* Objet = nullptr;
    const TFilBus* F = nullptr;
    QString Numero; ///< The text of a number or of an entry.

    bool IsFil() const { return !Virtuel; }
    bool IsSymbole() const { return kind == Kind::Terminal && !Virtuel; }
};

/// Which number a terminal takes: the nearest, or the nearest on one side.
enum class TLePlusProche { lppProche, lppDessus, lppDessous, lppAGauche, lppADroite };

/// One potential: its nodes in the order in which the search met them. It lives no longer than
/// its graph. The selections are in that order too, without repeats.
class Net {
public:
    std::vector<const TRech*> nodes;

    Wires wires() const;
    Selection<const TSymbole> terminals() const;
    Selection<const TRenvoiFolio> references() const;
    Numbers numbers() const;
    Selection<const TAvecFolio> objects() const;

    /// The first number met, on any folio or on one; empty when there is none.
    QString NumeroDuReseau() const;
    QString NumeroDuReseau(int folio) const;
    QString NumeroDuReseau_PlusProche(TPoint position, int folio,
                                      TLePlusProche side = TLePlusProche::lppProche) const;

    /// The number for a terminal of the net: the nearest on the side asked for a horizontal or a
    /// vertical one, else the nearest, else any.
    QString numberOfTerminal(const TSymbole& terminal, TLePlusProche horizontal,
                             TLePlusProche vertical) const;
};

} // namespace quimbel
