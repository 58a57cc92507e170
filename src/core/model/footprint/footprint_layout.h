#pragma once

#include "core/model/footprint/pad.h"

#include <QSize>
#include <QStringList>

// A footprint in a frame, on a grid and among others; and the looks of its outline.

namespace quimbel {

class TComposant;

/// `onGrid` keeps the origin on the grid of a tenth of an inch; `exact` counts the pads' copper.
void Centrer(TComposant& footprint, const TTaille& frame, bool onGrid, bool exact);
/// Centres it in a window, turned to fit if `mayTurn`. Gives the pixels per millimetre.
double CentrerDansControle(TComposant& footprint, QSize window, bool mayTurn, double extraZoom);

TTaille EspaceLibreAutour(const TComposant& footprint, int room, TFace face);
bool Chevauche(const TComposant& a, const TComposant& b);

/// The text height and the orientation, in degrees, that IPC-7351 gives it.
int TailleTexteIPC7351(const TComposant& footprint);
int CalculerOrientationNormeIPC7351(const TComposant& footprint);

bool AuPasR(const TComposant& footprint, double step);
/// One line for each pad off the grid.
QStringList VerifAupasR(const TComposant& footprint, double step);
/// Brings the first pad onto the grid; true when all then are.
bool ForcerAuPas(TComposant& footprint, double step);

struct FootprintParts {
    bool Co = true; ///< Segments,
    bool Ar = true; ///< arcs
    bool Zo = true; ///< and zones.
    bool fields = true;
    bool texts = true;
};

void ModifierColor(TComposant& footprint, TColor color, FootprintParts parts);
void ModifierLargeurContour(TComposant& footprint, int width, FootprintParts parts);

} // namespace quimbel
