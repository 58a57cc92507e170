#pragma once

#include "core/model/cable/cable_definition.h"
#include "core/model/symbol/parts/product_owner.h"

/// The product references of a cable definition. Their indexes count from 0.
namespace quimbel {

inline bool HasProduit(const TDefCable& cable)
{
    return !cable.LPd.empty();
}

/// In any order.
bool ProduitsIdentiques(const TDefCable& a, const TDefCable& b);

/// "class/code". A reference that does not exist is an Error.
QString TexteProduit(const TDefCable& cable, int index);
QString TexteProduitSiExiste(const TDefCable& cable, int index);
/// Codes: 1 the number and the state, 2 the state, 3 "class / code".
QString TexteProduitData(const TDefCable& cable, int code, int index);
/// The first three references.
QString TextePremierProduit(const TDefCable& cable, QChar lineSeparator);

} // namespace quimbel
