#pragma once

namespace quimbel::zarvel {

class SchematicHost;

/// "Chercher un objet" over the schematic, with a page of its wire numbers.
void Btn_Chercher(SchematicHost& host);

} // namespace quimbel::zarvel
