#pragma once

namespace quimbel {
class TSchema;
}

namespace quimbel::fuzz {

/// Every folio drawn for CAD in both qualities, and written in every format made here.
void exportEveryFolio(const TSchema& schema);

} // namespace quimbel::fuzz
