#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/model/document/document_header.h"
#include "core/model/symbol/position_format.h"
#include "core/model/symbol/special_kind.h"
#include "core/model/wiring/numbering/numbering_method.h"

namespace quimbel {

/// The settings of a schematic that are neither objects nor folios.
struct TSchDiv0 : DocumentHeader {
    static constexpr double minCoefRenvoiF = 0.1;
    static constexpr double maxCoefRenvoiF = 5.0;

    TSchDiv0() { Titre = QStringLiteral("Zarvel"); }

    TSetAffPosition AffRenvoiF_Std{rFo, rHo, rPa}; ///< What standard folio references show,
    TSetAffPosition AffRenvoiF_TA{rBo, rSy};       ///< and origin/destination ones.
    int AffRenvoiF_Pol = 0;                        ///< 1 when their text follows the arrow.
    TMethodeNum MethodeNum = TMethodeNum::mnNone;
    TTab10Integer DernierNumT{}; ///< The last number given by the personal method,
    QString DernierNumS;         ///< and by the others.
    double CoefRenvoiF = 1.0;    ///< Scales origin/destination references.
    TModeVisuVueArmoire ModeVisuVueArmoire = TModeVisuVueArmoire::mvvaNone;
    TOptionNumInc OptionNumInc;

    bool operator==(const TSchDiv0&) const = default;

    /// The line has grown by groups of fields; an older file stops before any of them.
    static void fields(auto& line, auto& self)
    {
        auto& last = self.DernierNumT;
        line(self.Origine, self.FActif, self.Titre, self.AffRenvoiF_Std, self.AffRenvoiF_TA);
        line(self.MethodeNum, self.DernierNumS);
        line(last[0], last[1], last[2], last[3], last[4], last[5]);
        auto& format = self.OptionFolNum;
        group(line, last[6], last[7], last[8], last[9]) && group(line, self.GestionNumeroFolio) &&
            group(line, format.IndexSeparateur, format.Formatage, format.NbChiffreFolio,
                  format.NbChiffreNumero) &&
            group(line, self.CoefRenvoiF) && group(line, self.ModeVisuVueArmoire) &&
            group(line, self.OptionNumInc.NumeroInitial, self.OptionNumInc.Increment) &&
            group(line, self.AffRenvoiF_Pol);
        if constexpr (isReading<decltype(line)>) {
            if (self.CoefRenvoiF < minCoefRenvoiF || self.CoefRenvoiF > maxCoefRenvoiF)
                self.CoefRenvoiF = 1.0;
        } else {
            line.reserved();
        }
    }

private:
    /// False when the line being read does not hold the whole group.
    static bool group(auto& line, auto&... values)
    {
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < int(sizeof...(values)))
                return false;
        }
        line(values...);
        return true;
    }
};

/// What the generation of terminal strips was last asked for, as comma-separated lists.
struct TFiltre {
    QString FiltreOUI = QStringLiteral("M,S,H"); ///< Prefixes of the names to take.
    QString FiltreSAUF;                          ///< Names to leave out.

    bool operator==(const TFiltre&) const = default;
};

} // namespace quimbel
