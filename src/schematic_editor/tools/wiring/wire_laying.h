#pragma once

#include <span>

namespace quimbel {
class TFilBus;
class TSchema;
} // namespace quimbel

namespace quimbel::zarvel {

struct TOption;

/// Adds the segments that have a length, each opened where it runs through a symbol.
void AjouterFilCoupe(TSchema& schema, std::span<const TFilBus> segments);

/// Gives a junction to every T of the folio that lacks one.
void placeJunctionsAtTees(TSchema& schema, int folio, const TOption& options);

} // namespace quimbel::zarvel
