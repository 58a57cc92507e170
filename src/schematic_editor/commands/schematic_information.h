#pragma once

namespace quimbel::zarvel {

class SchematicHost;

/// Tells how many objects of each kind the schematic holds, and how long it was worked on.
void Btn_Info(SchematicHost& host);

} // namespace quimbel::zarvel
