#pragma once

#include "core/model/cable/cable_definition.h"

/// Placing the frame, the designator and the fields of a cable definition.
namespace quimbel {

/// Puts the frame at `A1` and the texts around it, once the segment has been drawn.
void InitPlacementApresPose(TDefCable& cable);
void InitPositionChamp(TDefCable& cable);
/// The place that the designator has when the frame is hidden.
void InitPositionRepere(TDefCable& cable);

/// These stack fields 2 to 6.
void PlacerChampSousChamp1(TDefCable& cable, bool hiddenOnesToo);
void PlacerChampSousRepere(TDefCable& cable, bool hiddenOnesToo);

/// Sizes the frame to hold the designator as it is shown.
void CalculerTailleCadreAuto(TDefCable& cable, const QString& shownDesignator);

} // namespace quimbel
