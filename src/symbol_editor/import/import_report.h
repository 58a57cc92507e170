#pragma once

#include "symbol_editor/import/symbol_conversion.h"

namespace quimbel::plenor {

/// The warning box that names the kinds of entity left out of a file's symbol.
QString ignoredEntitiesMessage(const QString& fileName, const IgnoredCounts& ignored);

/// Tells that only the default layout is used, when the drawing has several.
void AvertirPresentations(const WalkedDrawing& drawing);

/// Journals what an import left out or changed, with the file's name; nothing when all went in.
void journalConversion(const QString& fileName, const ConversionReport& report);

} // namespace quimbel::plenor
