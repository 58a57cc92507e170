#pragma once

#include "core/editor/products/database_options.h"

// The information report of the cable base: which connection the cable book would use, and what
// the cable table holds.

namespace quimbel {

class Database;

/// The base that a check of the cable table reads: the permanent one when the settings connect at
/// start, else one opened for the occasion and closed with this.
class ReportedCableBase {
public:
    /// Throws Error when a base of the occasion cannot be reached.
    explicit ReportedCableBase(const TOptionZVCCable& settings);
    ~ReportedCableBase();

    /// Null when the permanent base is wanted and not open.
    const Database* base() const { return base_; }
    bool permanent() const { return permanent_; }

private:
    std::unique_ptr<Database> temporary_;
    const Database* base_ = nullptr;
    bool permanent_ = false;
};

/// Writes the report into the journal, or stops at the first problem with its reason there, and
/// shows the journal.
void JournalRapportBaseCables(const TOptionZVCCable& settings);

} // namespace quimbel
