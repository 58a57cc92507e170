#pragma once

#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/style/wire_type.h"

namespace quimbel {

/// The names of a type's eight keys, to which its number is appended.
using WireKeyNames = std::array<const char*, 8>;
inline constexpr WireKeyNames wireKeyNames = {"filde", "filwi", "filco", "filst",
                                              "fill1", "fill2", "filc1", "filc2"};
inline constexpr WireKeyNames cableKeyNames = {"cablede", "cablewi", "cableco", "cablest",
                                               "cablel1", "cablel2", "cablel3", "cablel4"};

/// The keys of one type, in the current section.
void wireTypeKeys(auto& ini, int number, auto& type, const WireKeyNames& names = wireKeyNames)
{
    constexpr Bounds length = {0, 1'000'000};
    const auto key = [&](int field) { return numberedKey(names[field], number); };
    ini(key(0), type.Designation);
    ini(key(1), type.Width, length);
    ini(key(2), type.Color);
    ini(key(3), type.StyleL);
    ini(key(4), type.CaracP.Largeur1, length);
    ini(key(5), type.CaracP.Largeur2, length);
    ini(key(6), type.CaracP.Color1);
    ini(key(7), type.CaracP.Color2);
}

/// The screen and print tables of wires and of cables, each in its section, as the schematic
/// editor's options file keeps them and other programs read them.
void typeSetKeys(auto& ini, auto& options)
{
    const auto table = [&](const char* section, auto& types, const WireKeyNames& names) {
        ini.section(section);
        for (int number = 1; auto& type : types)
            wireTypeKeys(ini, number++, type, names);
    };
    table("Fils", options.Fil.CaracEcran, wireKeyNames);
    table("Fils_Imp", options.Fil.CaracImp, wireKeyNames);
    table("Cable", options.Cable.CaracEcran, cableKeyNames);
    table("Cable_Imp", options.Cable.CaracImp, wireKeyNames);
}

void EcrireCaracFil(TCAOIniFile& file, const QString& section, int number, const TCaracFil& type);
TCaracFil LireCaracFilIni(const TCAOIniFile& file, const QString& section, int number,
                          TCaracFil fallback);

} // namespace quimbel
