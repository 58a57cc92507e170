/*
 * Finds what is attached to each level of a strip by searching the schematic: the symbol by its
 * name, and the wire by the connection point it ends at. The text and the number are then sought
 * through that wire, so a side without a wire has neither. The records point into the schematic
 * and the strip, which must both outlive them.
 */
#include "core/model/terminal_strip/report/level_attachments.h"

#include "core/model/schematic/schematic.h"
#include "core/model/wiring/wires/wire_caption.h"

namespace quimbel {

namespace {

/// The field "Matériel connecté, via un bornier".
constexpr int connectedEquipmentField = 21;

LevelSide attachedAt(const TSchema& schematic, TPoint point, int folio)
{
    LevelSide side;
    // Other lines ending here are passed over; if several wires qualify, the last one is kept.
    for (const TFilBus* wire : schematic.ListF.endingAt(point, folio)) {
        if (wire->IsFil())
            side.wire = wire;
    }
    if (!side.wire)
        return side;

    for (const TTexte* text : schematic.ListT.onFolio(folio)) {
        if (text->IndexChamp == connectedEquipmentField && TexteProche(*side.wire, *text)) {
            side.text = text;
            // Offsets are measured from the connection point, not from the wire.
            side.textOffset = text->Pos - point;
            break;
        }
    }
    if (const Numbers numbers = schematic.ListN.ChercherNumeroSurUnFil(*side.wire);
        !numbers.empty()) {
        side.number = numbers.front();
        side.numberOffset = side.number->Pos - point;
    }
    return side;
}

// Names are case-folded here and again at the lookup, so both must fold alike. When several
// symbols share a name, try_emplace keeps the first.
std::unordered_map<QString, const TSymbole*> terminalSymbolsByName(const TSchema& schematic)
{
    std::unordered_map<QString, const TSymbole*> symbols;
    for (const TSymbole& symbol : schematic.ListS) {
        if (symbol.IsBorne())
            symbols.try_emplace(symbol.Nom().toCaseFolded(), &symbol);
    }
    return symbols;
}

} // namespace

TListEnrBorne levelAttachments(const TSchema& schematic, const TBornier& strip)
{
    auto symbols = terminalSymbolsByName(schematic);
    TListEnrBorne records;
    for (const TBorne& terminal : strip.LBorne) {
        TEnrBorne& record = records.push_back({&terminal, terminal.NbEtage(), {}});
        for (int level = 1; level <= record.NbEtage; ++level) {
            const TEtageBorne& deck = terminal.Etage[level];
            // An unknown name makes operator[] insert a null pointer, which leaves the level
            // without a symbol.
            record.Etage[level].symbol = symbols[deck.InfoGen.SymboleBorne.toCaseFolded()];
            record.Etage[level].A1 = attachedAt(schematic, deck.A1, strip.Folio);
            record.Etage[level].A2 = attachedAt(schematic, deck.A2, strip.Folio);
        }
    }
    records.ReCalculerRang();
    return records;
}

} // namespace quimbel
