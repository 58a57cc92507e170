#pragma once

#include "symbol_editor/import/walked_drawing.h"

#include <QStringList>

namespace quimbel::plenor {

/// "Sauver comme texte": for each entity of the default layout, a head line with its kind, layer,
/// line style and colour, then its points in drawing coordinates.
QStringList describeEntities(const WalkedDrawing& drawing);

} // namespace quimbel::plenor
