#pragma once

namespace quimbel::zarvel {

class TChild;

/// Saves the schematic and mails it, with its pictures, its workbook, its drawings behind the
/// folios and its background picture as the user chooses.
void MenuEnvoyerMail(TChild& window);

} // namespace quimbel::zarvel
