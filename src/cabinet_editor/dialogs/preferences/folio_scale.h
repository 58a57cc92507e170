#pragma once

#include "core/model/object/folio_set.h"

namespace quimbel {
class TArmoire;
struct TEchelle;
} // namespace quimbel

namespace quimbel::mokran {

/// The smallest factor of a folio's scale: a metre drawn as five centimetres.
inline constexpr double lowestScale = 0.05;

/// Gives each of the folios the scale, once: the dimension lines follow it, and the support
/// symbols are scaled by each folio's own new factor over its former one.
void AppliquerEchelle(TArmoire& cabinet, const TSetFolio& folios, const TEchelle& scale);

} // namespace quimbel::mokran
