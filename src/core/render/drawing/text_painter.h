#pragma once

#include "core/render/canvas/placed_text.h"
#include "core/render/text_resolver.h"

namespace quimbel {

class TTexte;
class TZoneNote;
class TZoneTexte;

/// A text marked invisible is drawn, framed or greyed, only with screen items.
void paint(const PaintContext& context, const TTexte& text);
void paint(const PaintContext& context, const TZoneTexte& zone);
void paint(const PaintContext& context, const TZoneNote& note);

/// With the value of its field or link, and its superscript or subscript split off.
PlacedText placedText(const PaintOptions& options, const TTexte& text);
/// Around the widest line as it is shown.
QRectF textBox(const PaintOptions& options, const TZoneTexte& zone);
/// Around the note's icon.
QRectF noteBox(const TZoneNote& note);

/// Shows the value in place of the link, or the link and the error in red.
PlacedText withValue(PlacedText text, const std::optional<LinkedValue>& value);
/// Gives a workbook link its value, or splits off a superscript or a subscript.
PlacedText resolveCodes(const PaintOptions& options, PlacedText text);

} // namespace quimbel
