#pragma once

#include <QString>

namespace quimbel {

/// What a symbol stands for, when it is more than a plain device.
enum class TSpecialQH : std::uint8_t {
    sNone,
    sBorne, ///< A terminal of a terminal strip.
    sSondeU,
    sSondeI,
    sInitC,
    sAlimCMOS,
    sAlimTTL,
    sSondeD,
    sStimuliV,
    sStimuliI,
    sVI_00,      ///< The first of the simulator's instruments,
    sVi_70 = 80, ///< and the last.
    sCI_QH,
    sCable,
    sVueArmoire,
    sEntreeSortie,
};

constexpr TSpecialQH lastOf(TSpecialQH)
{
    return TSpecialQH::sEntreeSortie;
}

/// How the cabinet view of a symbol is shown.
enum class TModeVisuVueArmoire : std::uint8_t { mvvaNone, mvva1, mvva2 };

constexpr TModeVisuVueArmoire lastOf(TModeVisuVueArmoire)
{
    return TModeVisuVueArmoire::mvva2;
}

QString TexteSpecialQH(TSpecialQH kind);
QString TexteModeVisuVueArmoire(TModeVisuVueArmoire mode);

} // namespace quimbel
