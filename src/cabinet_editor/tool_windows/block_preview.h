#pragma once

namespace quimbel::mokran {

/// From now on, the file choosers that offer cabinet blocks draw the one selected.
void registerCabinetBlockPreview();

} // namespace quimbel::mokran
