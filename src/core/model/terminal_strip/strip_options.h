#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "core/model/drawing/drawing.h"
#include "core/model/symbol/position_format.h"
#include "core/model/terminal_strip/level_drawing.h"

namespace quimbel {

/// The style of a strip. Only `pbFR` is laid out; the others come from an older Swiss layout.
enum class TPaysBornier : std::uint8_t { pbFR, OldpbSU, pbFROldSU };
enum class TLocalisationBornier : std::uint8_t { flbAucun, flbArmoire, flbIntermediaire };

constexpr TPaysBornier lastOf(TPaysBornier)
{
    return TPaysBornier::pbFROldSU;
}

constexpr TLocalisationBornier lastOf(TLocalisationBornier)
{
    return TLocalisationBornier::flbIntermediaire;
}

/// Bits of `TOptionBornier::Flag`: screws are shown; levels are renamed at each generation.
enum TFlagBornier { fbVisVisible = 1, fbNommageEtageAuto = 2 };

/// Bits of the splitting mode. `mfBloc` goes with one of the two limits.
enum TModeFractionner { mfAucun = 1, mfMaxBorne = 2, mfMaxEtage = 4, mfBloc = 8, mfFolio = 16 };

/// The blank terminals that end a strip.
struct TBorneFinBornier {
    int NbBorne = 0;
    int NbEtage = 0;
    TDessinBorne Dessin = TDessinBorne::dbAucun;

    bool operator==(const TBorneFinBornier&) const = default;
};

struct TOptionBornier {
    int Flag = 0;
    TPaysBornier Pays = TPaysBornier::pbFR;
    TDessinSansTexte FormeDst = TDessinSansTexte::dst_recA; ///< Of the header and the blocks.
    TLocalisationBornier Localisation = TLocalisationBornier::flbAucun;
    TBorneFinBornier BorneFin;

    bool operator==(const TOptionBornier&) const = default;
};

/// The sizes of a strip: `h` runs along its axis and `v` across, whichever way it lies.
struct TDimBornier {
    struct TextLooks {
        TPolice Police;
        int Align = alignLeft;

        bool operator==(const TextLooks&) const = default;
    };
    struct Header {
        int h1 = 1200;
        int h2 = 400; ///< Length of the two lines that lead to the first terminal,
        int v1 = 2000;
        int v2 = 800; ///< and the distance between them.
        TTraitStyle Trait;
        bool Visible = true;

        bool operator==(const Header&) const = default;
    };
    struct Terminals {
        int h1 = 400; ///< The pitch: each level takes one.
        int v1 = 1200;
        TTraitStyle Trait;
        TextLooks Defaut;

        bool operator==(const Terminals&) const = default;
    };
    struct Splitting {
        int Mode = mfAucun;
        int NbBorne = 0;     ///< The most terminals, or levels, in a block.
        int EntreAxe = 2400; ///< Between the axes of two blocks.
        int NbFolio = 1;
        int NbBloc = 1;

        bool operator==(const Splitting&) const = default;
    };
    struct Positions {
        TSetAffPosition Format;
        TextLooks Defaut;

        bool operator==(const Positions&) const = default;
    };

    Header EnTete;
    Terminals Borne;
    Splitting Fractionner;
    Positions Position;

    bool operator==(const TDimBornier&) const = default;
};

} // namespace quimbel
