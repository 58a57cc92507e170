#pragma once

namespace quimbel::zarvel {

/// Opens the permanent bases that the options ask for, and reports it in the journal. A user who
/// has never chosen a product base starts with the shipped one, which the examples refer to.
void openBasesAtStartup();

} // namespace quimbel::zarvel
