#pragma once

#include "core/foundation/style/color_mode.h"

#include <array>

namespace quimbel {

/// The numbers of the kinds of object, from the back of the page to the front.
using PrintOrder = std::array<int, 28>;

inline constexpr PrintOrder defaultPrintOrder = {0,  1,  2,  25, 26, 10, 12, 16, 3,  17,
                                                 4,  14, 15, 13, 18, 6,  19, 27, 20, 5,
                                                 21, 22, 23, 7,  24, 9,  8,  11};

struct TOptionImpression {
    /// Methods of sending turned texts and each kind of picture to the printer, counted from 1.
    int TexteVertical = 1;
    int ImageBMP = 1;
    int ImageJPG = 1;
    int ImagePNGnt = 1;
    int ImagePNGtr = 1;
    int ImageSVG = 3;
    PrintOrder Ordre = defaultPrintOrder;
    bool NePasEpaissirBrochePrioritaire = false;

    bool operator==(const TOptionImpression&) const = default;
};

/// Copying to the clipboard, and the pictures made on the way.
struct TOptionEdition {
    bool ExportWMF = false;
    bool ExportEMF = false;
    bool ExportCadre = false;     ///< With the frame marks.
    bool ExportForcerCAP = false; ///< With the rectangle around.
    bool Confirmer = true;
    bool Surbrillance = false; ///< What was copied stays highlighted.
    bool CarreBr = true;       ///< With the squares at the ends of pins.
    TNiveauGris NiveauGris = TNiveauGris::ngColor;
    double CoefMulTrait = 1; ///< Multiplies line widths.

    bool operator==(const TOptionEdition&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("exp_wmf", self.ExportWMF);
        ini("exp_emf", self.ExportEMF);
        ini("exp_cad", self.ExportCadre);
        ini("exp_CAP", self.ExportForcerCAP);
        ini("edition1", self.Confirmer);
        ini("edition1a", self.Surbrillance);
        ini("edition2", self.NiveauGris);
        ini("edition3", self.CarreBr);
        ini("edition4", self.CoefMulTrait, {0, 100});
    }
};

} // namespace quimbel
