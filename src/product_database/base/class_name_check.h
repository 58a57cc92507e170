#pragma once

#include <QStringList>

// A class is a table of its own, and its name goes into statements: only names that a table can
// take safely get through.

namespace quimbel::dusquel {

/// Checks a new class's name and detailed name, asking the user where a rule only advises.
/// A name with spaces may be corrected in `name`. False when the dialog must stay open.
bool VerifierNomClasse(QString& name, const QString& detail, const QStringList& reservedWords);

} // namespace quimbel::dusquel
