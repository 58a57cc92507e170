#pragma once

#include "core/model/cable/cable_list.h"

#include <optional>

namespace quimbel {
class CableLookup;
}

namespace quimbel::zarvel {

/// The free cores of a cable, proposed from the notation of its product in the cable base.
struct NotationProposal {
    const TListDefCable& cables;
    const TDefCable* edited = nullptr; ///< Its own cores do not count as used.
    QString designator;
    int coreCount = 0;
    TNewProduitData product;
    QString document; ///< For the journal's header.
};

struct ProposedNotation {
    QString notation; ///< Empty on failure.
    QString baseNotation;

    explicit operator bool() const { return !notation.isEmpty(); }
};

/// The product's notation, or nothing after a warning that says why it cannot be read.
std::optional<QString> NotationDuProduit(const CableLookup& base, const NotationProposal& asked);

/// Expands the base's notation and keeps the cores that the other definitions of the cable leave
/// free, reporting to the journal. On failure the journal says why.
ProposedNotation ProposerNotationAutomatique(const NotationProposal& asked,
                                             const QString& baseNotation);

/// Once the journal tells of a failure: true to go on. Without `ask` it only tells.
bool continueAfterNotationFailure(bool ask);

} // namespace quimbel::zarvel
