#pragma once

#include "core/render/canvas/placed_text.h"

#include <span>

namespace quimbel {

class TFilBus;
class TJonction;
class TNumero;

void paint(const PaintContext& context, const TFilBus& wire);
void paint(const PaintContext& context, const TJonction& junction);
void paint(const PaintContext& context, const TNumero& number);

/// The colour, width and style that the wire is drawn with: its print type's, when one is flagged.
const TCaracFil& looksOf(const PaintSettings& settings, const TFilBus& wire);

/// Empty unless the number is horizontal or vertical.
PlacedText placedText(const PaintOptions& options, const TNumero& number);

/// For `PaintSettings`: the print types flagged "O", under the name of their screen type.
QHash<QString, TCaracFil> printedTypes(std::span<const TCaracFil> screen,
                                       std::span<const TCaracFil> print);

} // namespace quimbel
