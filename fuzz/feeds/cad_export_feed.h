#pragma once

namespace quimbel {
class FolioDocument;
}

namespace quimbel::fuzz {

/// Every folio drawn for CAD in both qualities, and written in every format made here.
void exportEveryFolio(const FolioDocument& document);

} // namespace quimbel::fuzz
