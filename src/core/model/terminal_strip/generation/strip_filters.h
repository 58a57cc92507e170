#pragma once

#include "core/model/symbol/operations/name_filter.h"
#include "core/model/terminal_strip/generation/generation_settings.h"

// The filters of the automatic mode: which strips are extracted, and which equipment a link's
// field text may name.

namespace quimbel {

/// The strips to extract, or the two lines that say why the filter is wrong.
struct StripFilter {
    StripExtraction extraction = StripExtraction::all;
    QStringList names; ///< As written.
    int lowest = 0;    ///< Of the single strip's terminals.
    int highest = 0;
    QString Msg1;
    QString Msg2;
    QString detail; ///< What is wrong with the single strip.

    bool valid() const { return Msg1.isEmpty(); }
    /// Whether terminals of this strip are extracted, whatever their numbers.
    bool takesStrip(const QString& strip) const;
};

/// With `journal`, an error is written as an important one.
StripFilter AnalyserFiltresBorniers(const AutomaticStrips& strips, bool journal);

/// The accepted kinds and their exceptions.
struct LinkFilter {
    bool Used = false;
    bool Valide = true;
    QStringList SLOui;
    NameFilter SLSauf;
};

/// Reports the filter in the journal. An unusable list of kinds leaves the filter out of use; a
/// wrong exception makes it invalid.
LinkFilter AnalyserFiltreLiaison(const StripLinks& links);

} // namespace quimbel
