#pragma once

namespace quimbel::zarvel {

struct TOption;

/// Opens in the text editor a list of the wire types with their colours.
void listWireColors(const TOption& options);

} // namespace quimbel::zarvel
