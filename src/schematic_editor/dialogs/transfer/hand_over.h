#pragma once

#include <QString>

namespace quimbel::zarvel {

/// Hands a written equipment list to the cabinet editor: to the running one, or to one started
/// from this program's folder with the path as its argument. Every outcome goes to the journal;
/// false when the editor could not be reached nor started.
bool TransfererVersMokran(const QString& listPath);

} // namespace quimbel::zarvel
