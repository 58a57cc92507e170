#pragma once

#include "core/foundation/program/identity.h"

#include <QStringList>

#include <optional>

// From the names that documents and palettes store to the files of the symbol libraries. A stored
// name is untrusted: one that would lead out of the library with ".." finds nothing.

namespace quimbel {

class TSymbole;

/// The file of "family\name" in the first of these libraries that has it.
std::optional<QString> findSymbolFile(const QStringList& libraries, const QString& pathName);
/// The same in the schematic editor's libraries.
std::optional<QString> findSymbolFile(const QString& pathName);

/// Whether that program's libraries have the symbol; `message` receives where it was looked for.
/// True for a program that has no such libraries.
bool VerifierPresenceFichierSymbole(TSoft kind, const QString& pathName,
                                    QString* message = nullptr);
/// The number, from 1, of the first of the schematic editor's libraries that has that family.
std::optional<int> FichierSymboleTrouve(const QString& family);

/// Stamps a symbol with the running program's version, and with its library's.
void Version_MAJ(TSymbole& symbol, const QString& library, int version);

} // namespace quimbel
