#pragma once

#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

/// Reads the program's options file into `OptionSymbole`, or writes the defaults at a first start.
void ChargerOptionsPN();
/// Tells the user when the file cannot be written.
void EnregistrerOptionsPN();

/// A key that is missing or out of range takes its default. Writing throws an Error naming the
/// file.
void LireFichierOptionsPN(const QString& path, TOption& options = OptionSymbole);
void EcrireFichierOptionsPN(const QString& path, const TOption& options = OptionSymbole);

} // namespace quimbel::plenor
