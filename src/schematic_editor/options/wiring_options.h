#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/wire_type.h"

namespace quimbel::zarvel {

/// The types of wire, or those of cable.
struct TOptionFil {
    T30CaracFil CaracEcran;
    T30CaracFil CaracImp; ///< On paper.
    bool Suite = true;    ///< Drawing goes on with the same type.

    bool operator==(const TOptionFil&) const = default;
};

TOptionFil builtInWireTypes();
TOptionFil builtInCableTypes();

/// A set of `TSens`, as the bits that files store.
using TSetSens = int;

constexpr TSetSens bitOf(TSens side)
{
    return 1 << int(side);
}

/// Where a new number goes.
struct TPositionNumero {
    TSetSens Sens = bitOf(TSens::haut) | bitOf(TSens::droite);
    int AnglePoliceV = 0; ///< 90 writes along vertical wires.

    bool operator==(const TPositionNumero&) const = default;

    bool has(TSens side) const { return (Sens & bitOf(side)) != 0; }
};

/// Drawing several wires in parallel.
struct TOptionPFil {
    int NbFil = 4;
    int EntreAxeX = 800;
    int EntreAxeY = 800;
    std::array<int, 5> Index = {1, 1, 1, 4, 4}; ///< The type of each wire, counted from 1.

    bool operator==(const TOptionPFil&) const = default;
};

struct TOptionJonction {
    bool Multiplier = false;
    double Coef = 1;

    bool operator==(const TOptionJonction&) const = default;

    /// What a junction's diameter is multiplied by.
    double factor() const { return Multiplier ? Coef : 1; }
};

struct TOptionJonctions {
    TOptionJonction Affichage;
    TOptionJonction Impression;
    int CouleurALaPose = 2; ///< 0 the colour table's, 1 its own, 2 that of the wire under it.

    bool operator==(const TOptionJonctions&) const = default;
};

struct TOptionDefCable {
    /// The names of a cable's six fields.
    std::array<QString, 6> Nom = {"Désignation", "Fabricant", "Série",
                                  "Produit",     "Section",   "Nb conducteur"};
    bool CouperAuDernierBrin = true;
    bool MemoriserVisibiliteChamp = true;
    bool ChercherSurPotentiel = false; ///< Look for another cable all along the wires' nets.
    bool Dlg174O1 = false;             ///< Check boxes that the cable dialog remembers.
    bool Dlg174O2 = true;
    bool Dlg174O3 = false;
    bool Dlg174O4 = false;
    QString PrefixeParDefaut = "W";

    bool operator==(const TOptionDefCable&) const = default;
};

} // namespace quimbel::zarvel
