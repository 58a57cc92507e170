#pragma once

// The view of a device in a cabinet, and the plain shapes that stand in for a missing one.

namespace quimbel {

class TSymbole;

/// These reset the symbol's fields, and add the shape with a corner at (0, 0).
void Rectangle(TSymbole& symbol, int width, int height, bool withBackground);
void ArmoireRectangle(TSymbole& symbol, int width, int height);
/// `step` is the angle, in degrees, between the points of a corner.
void ArmoireRectangleArrondi(TSymbole& symbol, int width, int height, int radius, int step,
                             bool filled);
/// Puts the origin on the left edge, at half the height, where a rail would run.
void ArmoireOrigine(TSymbole& symbol);

bool HasVueArmoire_Fichier(const TSymbole& symbol);
bool HasVueArmoire_Taille(const TSymbole& symbol);
bool HasVueArmoire(const TSymbole& symbol);
bool HasMarge(const TSymbole& symbol);

/// Goes round the kinds that a cabinet knows: plain, terminal, cable, cabinet view.
void ChangerSpecialMK(TSymbole& symbol);

} // namespace quimbel
