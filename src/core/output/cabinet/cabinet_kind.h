#pragma once

namespace quimbel {

/// Hands render and output how a cabinet's folios are painted: every program that shows, prints
/// or previews cabinets calls it once at start.
void registerCabinetKind();

} // namespace quimbel
