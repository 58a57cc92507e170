/*
 * Moves zones between a symbol's drawing, LZo, and its background, LFs, and also adds, recolours
 * and clears backgrounds. A single zone is named by its address in one of these lists, and
 * moveZone carries it to the other. The transfers turn VueArmoire.FondVisible on, and
 * RetirerFondSymbole turns it off once no background is left.
 */
#include "core/model/symbol/operations/background.h"

#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

// Compares addresses and not contents, so `zone` must be the list's own element; an equal copy is
// not found.
auto findZoneByAddress(auto& zones, const TZoneDessin& zone)
{
    return std::ranges::find_if(zones, [&](const TZoneDessin& other) { return &other == &zone; });
}

// The two lists must differ, as push_back could otherwise invalidate `found`. After a move, `zone`
// no longer refers to the zone that the caller meant.
bool moveZone(std::vector<TZoneDessin>& from, std::vector<TZoneDessin>& to, const TZoneDessin& zone)
{
    const auto found = findZoneByAddress(from, zone);
    if (found == from.end())
        return false;
    to.push_back(std::move(*found));
    from.erase(found);
    return true;
}

} // namespace

void AjouterFondSymbole(TSymbole& symbol, TColor color)
{
    TZoneDessin zone;
    zone.DefinirEnFondSymbole(color);
    zone.FormeTaille(symbol.CalculerTaille(false));
    // Takes the front place, which is also the one that CouleurFond reads.
    symbol.LFs.insert(symbol.LFs.begin(), std::move(zone));
}

void TransfererFondSymbole(TSymbole& symbol, const TZoneDessin& zone)
{
    if (moveZone(symbol.LZo, symbol.LFs, zone))
        symbol.LFs.back().Trait.ColorDef = false;
    symbol.VueArmoire.FondVisible = true;
}

void TransfererFondSymbole(TSymbole& symbol)
{
    // Runs backwards: zones A, B, C join the background as C, B, A.
    for (auto zone = symbol.LZo.rbegin(); zone != symbol.LZo.rend(); ++zone) {
        zone->DefinirEnFondSymbole(zone->Trait.Color);
        symbol.LFs.push_back(std::move(*zone));
    }
    symbol.LZo.clear();
    symbol.VueArmoire.FondVisible = true;
}

void RetirerFondSymbole(TSymbole& symbol, const TZoneDessin& zone)
{
    moveZone(symbol.LFs, symbol.LZo, zone);
    if (!symbol.HasFond())
        symbol.VueArmoire.FondVisible = false;
}

void SupprimerTousFondSymbole(TSymbole& symbol)
{
    symbol.LFs.clear();
}

void ModifierCouleurFond(TSymbole& symbol, TColor color)
{
    for (TZoneDessin& zone : symbol.LFs)
        zone.DefinirEnFondSymbole(color);
}

bool ZoneDuFond(const TSymbole& symbol, const TZoneDessin& zone)
{
    return findZoneByAddress(symbol.LFs, zone) != symbol.LFs.end();
}

std::optional<TColor> CouleurFond(const TSymbole& symbol)
{
    return symbol.HasFond() ? std::optional(symbol.LFs.front().Trait.Color) : std::nullopt;
}

} // namespace quimbel
