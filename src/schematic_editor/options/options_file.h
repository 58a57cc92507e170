#pragma once

#include "schematic_editor/options/options.h"

namespace quimbel::zarvel {

/// Reads the program's options file into `OptionsCourantes`, or creates it at a first start.
void ChargerOptions();
/// Tells the user when the file cannot be written.
void EnregistrerOptions();

/// The options file and option sets (.zvopt) are alike. A key that is missing or out of range takes
/// its default. Reading also sets the default font; writing throws an Error that names the file.
void LireFichierOptions(const QString& path, TOption& options = OptionsCourantes);
void EcrireFichierOptions(const QString& path, const TOption& options = OptionsCourantes);

/// Type sets (.kvc) hold only the types of wire and cable, under the same keys.
void readWireTypeSet(const QString& path, TOption& options = OptionsCourantes);
void writeWireTypeSet(const QString& path, const TOption& options = OptionsCourantes);

} // namespace quimbel::zarvel
