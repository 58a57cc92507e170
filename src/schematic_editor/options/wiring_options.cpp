/*
 * Builds the tables of wire and cable types that the program starts with. Both go through
 * `typeTable`, which derives the paper table from the screen one. A type is known by its place in
 * the table, so inserting or reordering entries changes what existing numbers refer to.
 */
#include "schematic_editor/options/wiring_options.h"

#include <algorithm>

namespace quimbel::zarvel {
namespace {

// `bgr` has blue in its highest byte and red in its lowest: 0x0000FF is red and 0xFF8000 is a
// blue.
TCaracFil solidType(const char* name, int width, std::int32_t bgr)
{
    return {name, width, {bgr}, TStyloStyle::pSolid, {0, 0, {}, {}}};
}

TOptionFil typeTable(std::initializer_list<TCaracFil> named, const TCaracFil& undefined)
{
    TOptionFil table;
    // Filling first gives the places after the named types a defined content. `named` must not be
    // longer than the table, as the copy does not check.
    table.CaracEcran.fill(undefined);
    std::ranges::copy(named, table.CaracEcran.begin());
    table.CaracImp = table.CaracEcran;
    // Width, colour and style stay those of the screen; only the designation differs, in the
    // undefined places too.
    for (TCaracFil& printed : table.CaracImp)
        printed.Designation = "N";
    return table;
}

} // namespace

TOptionFil builtInWireTypes()
{
    const TCaracFil earth = {
        "Conducteur terre", 30, clBlack, TStyloStyle::pPointBiColor, {500, 500, clYellow, clLime}};
    // Counted from 1, the defaults 1 and 4 in `TOptionPFil::Index` mean `Commande 24V~` and `0V`.
    return typeTable(
        {
            solidType("Commande 24V~", 20, 0x0000FF),
            solidType("Neutre commande", 20, 0xC0C0C0),
            solidType("Commande 24VDC", 20, 0xAC7800),
            solidType("0V", 20, 0xFF8000),
            solidType("Autre tension DC", 20, 0x4080FF),
            solidType("Puissance", 40, 0x000000),
            solidType("Neutre Puissance", 40, 0xFFB36C),
            earth,
            solidType("Phase", 40, 0x0000FF),
            solidType("Neutre", 40, 0xFFFF00),
            solidType("Phase commutée", 40, 0x4080FF),
            solidType("Phase commutée", 40, 0x000000),
            solidType("Phase commutée", 40, 0x376F6F),
            solidType("Navette", 40, 0xFF0080),
        },
        {.Designation = "[Non défini]"});
}

TOptionFil builtInCableTypes()
{
    return typeTable(
        {
            solidType("Toutes sections", 40, 0x0000FF),
            solidType("Section 1.5 à 2.5 mm²", 20, 0x000000),
            solidType("Section 4 à 6 mm²", 40, 0x004080),
            solidType("Section 10 à 35 mm²", 60, 0xFF0080),
            solidType("Section 50 à 120 mm²", 80, 0x000080),
            solidType("Section 150 à 300 mm²", 100, 0x0080FF),
            solidType("Section 400 à 630 mm²", 120, 0xFF00FF),
            solidType("Câble de terre", 40, 0x008000),
        },
        solidType("[Non défini]", 40, 0x0000FF));
}

} // namespace quimbel::zarvel
