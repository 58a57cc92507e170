#pragma once

#include "core/model/terminal_strip/generation/generation_settings.h"

// Where generated strips go: their origin on a folio, the folios made for them, and centring.

namespace quimbel {

class TBornier;
class TSchema;

/// The margin from the frame's corner, and the gap beyond a strip's half height.
inline constexpr TPoint stripMargin{800, 800};
inline constexpr int stripGap = 200;

/// Where the first strip of a folio starts, as the automatic mode places it.
TPoint OrigineBornierSurFolio(const TSchema& schema, const StripGenerationSettings& settings,
                              int folio);
/// Where the manual mode places its strip, already generated at (0, 0).
TPoint PositionBornierManuel(const TSchema& schema, const StripGenerationSettings& settings,
                             const TBornier& strip, int folio);
/// Across the folio's centre, or on it for one strip per new folio.
void CentrerBornier(const TSchema& schema, const StripGenerationSettings& settings, TBornier& strip,
                    int folio);

/// Appends and names the folios of the automatic mode. The run refreshes positions once at its end.
class StripFolios {
public:
    StripFolios(TSchema& schema, const StripGenerationSettings& settings);

    int add();
    int count() const { return count_; }
    int first() const { return first_; }

private:
    TSchema& schema_;
    const StripGenerationSettings& settings_;
    TOptionNouveauFolio options_;
    QString number_;
    int count_ = 0;
    int first_ = -1;
};

} // namespace quimbel
