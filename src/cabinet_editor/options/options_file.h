#pragma once

#include "cabinet_editor/options/options.h"

namespace quimbel {
class TCAOIniFile;
}

namespace quimbel::mokran {

/// Reads the program's options file into `OptionsCourantes`, or creates it with every default at
/// a first start.
void ChargerOptionsMK();
/// Tells the user when the file cannot be written.
void EnregistrerOptionsMK();

/// The options file and option sets (.mkopt) are alike. A key that is missing or out of range
/// takes its default. Reading also sets the default font; writing throws an Error that names the
/// file. The dimension gaps are not in them: see below.
void LireOptionsMK(const QString& path, TOption& options = OptionsCourantes);
void EcrireOptionsMK(const QString& path, const TOption& options = OptionsCourantes);

/// The gaps of dimensions, which only the line-style dialog stores, in an open file.
void LireCotationMK(const TCAOIniFile& file, TOption& options = OptionsCourantes);
void EcrireCotationMK(TCAOIniFile& file, const TOption& options = OptionsCourantes);

void LireProxyMK(const TCAOIniFile& file, TOption& options = OptionsCourantes);
void EcrireProxyMK(TCAOIniFile& file, const TOption& options = OptionsCourantes);

} // namespace quimbel::mokran
