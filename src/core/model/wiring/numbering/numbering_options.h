#pragma once

#include "core/foundation/style/wire_type.h"
#include "core/model/document/document_header.h"
#include "core/model/wiring/numbering/numbering_method.h"

namespace quimbel {

class TFilBus;

/// Which wires of a potential bear its number.
struct NumberPlacement {
    struct Constraint {
        bool NumTous = false; ///< Every potential gets a number,
        bool UnMiniF = false; ///< and one on each of its folios.
    };

    bool LesPlusLong = false;
    bool LePlusLong = false;
    bool TousLesFils = false;
    bool LMini = false; ///< Those at least `LgMini` long.
    bool SurAncienNumero = false;
    int LgMini = 0;
    Constraint Contrainte;

    bool AGarder_Placement(const TFilBus& wire) const;
};

/// How many numbers a wire bears.
struct NumberRepetition {
    bool UnSeul = true;
    bool Plusieur = false;
    int Plus_Esp = 0; ///< Between two numbers of a wire.
};

/// Which types of wire are numbered.
struct NumberedTypes {
    struct Extra {
        bool Garder = false;
        TCaracFil Carac;
    };

    bool Ignorer = true; ///< All of them.
    std::array<bool, std::tuple_size_v<T30CaracFil>> Garder{};
    Extra Autre;

    /// `types` are the options' wire types for the screen, which `Garder` ticks.
    bool AGarder_Type(const TCaracFil& type, const T30CaracFil& types) const;
    /// The same without regard to `Ignorer`.
    bool isTicked(const TCaracFil& type, const T30CaracFil& types) const;
};

/// The side on which numbers stand.
struct NumberSides {
    TSens FilH = TSens::haut;
    TSens FilV = TSens::droite;
    int FilVA = 0; ///< Angle of the text on a vertical wire.
};

struct TOptionNum {
    NumberPlacement Placement;
    NumberRepetition Nombre;
    NumberedTypes Types;
    NumberSides Position;
    bool DirectionH = false;        ///< Left to right before top to bottom.
    bool GarderNumExistant = false; ///< Skips the texts already in use.
    bool Etendre = false;           ///< Spreads the number that a potential already has.
    bool IgnorerFilBornier = false;
    bool IsolerFolioElectriquement = false; ///< Follows potentials within the chosen folios only.
    TOptionFolNum OptionFolNum;
    TOptionNumInc OptionNumInc;
};

QString TexteCaracFilNumerotes(const TOptionNum& options, const T30CaracFil& types);

} // namespace quimbel
