#pragma once

#include "core/render/paint_context.h"

namespace quimbel {

class TArc;
class TContour;
class TCourbe;
class TZoneDessin;

void paint(const PaintContext& context, const TContour& contour);
void paint(const PaintContext& context, const TArc& arc);
void paint(const PaintContext& context, const TZoneDessin& zone);
void paint(const PaintContext& context, const TCourbe& curve);

/// The squares on the two control points of a curve that is being edited.
void DessinerPoignees(const PaintContext& context, const TCourbe& curve);

} // namespace quimbel
