#pragma once

#include <QString>

namespace quimbel {

class TBornier;
class TSchema;

/// "Folio 3", of the strip's folio.
QString stripFolioLabel(const TSchema& schematic, const TBornier& strip);

/// A title naming the strip and its folio, over `subtitle`.
void JournalTitreBornier(const TSchema& schematic, const TBornier& strip, const QString& subtitle);

/// The strip with every level, under a title.
void JournalBornier(const TSchema& schematic, const TBornier& strip, const QString& subtitle);

/// Gives each level the place of its terminal symbol, and journals every one.
void RecalculerPositions(const TSchema& schematic, TBornier& strip);

} // namespace quimbel
