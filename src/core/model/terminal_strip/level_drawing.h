#pragma once

#include "core/foundation/style/color.h"

#include <QString>

#include <optional>

namespace quimbel {

/// The small drawing that tells what a level of a terminal is.
enum class TDessinBorne : std::uint8_t {
    dbAucun,
    dbTerre0,
    dbCroixX1,
    dbCroixX2,
    dbCroixP1,
    dbCroixP2,
    dbTerre1,
    dbTerre2,
    dbTerre3,
    dbFusible,
    dbResistance,
    dbVaristance,
    dbDiode,
    dbLed,
    dbSectionnable0,
    dbSectionnable1,
    dbSectionnable2,
    dbCouleurEau,
    dbCouleurNoir,
    dbCouleurBleu,
    dbCouleurCreme,
    dbCouleurFuchsia,
    dbCouleurGris,
    dbCouleurVert,
    dbCouleurVertCitron,
    dbCouleurMarron,
    dbCouleurGrisMoyen,
    dbCouleurVertMenthe,
    dbCouleurBleuMarine,
    dbCouleurVertOlive,
    dbCouleurViolet,
    dbCouleurRouge,
    dbCouleurArgent,
    dbCouleurBleuCiel,
    dbCouleurBleuVert,
    dbCouleurBlanc,
    dbCouleurJaune,
    dbCouleurOrange,
};

constexpr TDessinBorne lastOf(TDessinBorne)
{
    return TDessinBorne::dbCouleurOrange;
}

/// Nothing for a drawing that is not a colour mark.
std::optional<TColor> markColor(TDessinBorne drawing);

/// The name by which the value of a terminal symbol asks for the drawing, such as ".terre".
QString TexteFichierDessinBorne(TDessinBorne drawing);
QString TexteCourtDessinBorne(TDessinBorne drawing);
QString TexteDessinBorne(TDessinBorne drawing);

/// `dbAucun` when the text names no drawing.
TDessinBorne DessinBorneDepuisTexte(QStringView text);

} // namespace quimbel
