/*
 * Places a copy of a symbol: a slave whose master is found must first have a free entry there,
 * then the copy gets a new identifier, is bound to that entry, and is stored last.
 */
#include "core/model/schematic/symbols/symbol_placement.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/document/folio_document.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/symbol/operations/links.h"

namespace quimbel {

TSymbole* AddNewSymbole(FolioDocument& document, const TSymbole& symbol, bool AfficherMsg)
{
    TListSym& symbols = document.ListS;
    // A slave whose master is not found is still placed, only unbound: the refusal below needs a
    // master as well as the -1.
    TSymbole* master = symbol.IsEsclave() ? symbols.SymboleID(symbol.RefCroise.Maitre.ID) : nullptr;
    const int entry = master ? RefCroiseLibre(*master, symbol.PathName()) : -1;
    if (master && entry < 0) {
        if (AfficherMsg) {
            AfficherMessage(tr("%1: \rCe symbole ne comporte plus d'esclave suivant libre: \r%2")
                                .arg(master->Nom(), symbol.PathName()),
                            MessageKind::Information);
        }
        return nullptr;
    }

    TSymbole placed = symbol;
    placed.setFolio(symbol.Folio);
    if (placed.IsMaitreOrEsclave())
        placed.RefCroise.ID = symbols.NewID();
    // The copy of a master does not take its slaves from it.
    for (TRefCroise& own : placed.LRe) {
        if (own.NonLibre())
            own.LibererEsclave();
    }
    if (master) {
        constexpr int withTypeAndTerminals = 4;
        bindSlave(document, *master, entry, placed, withTypeAndTerminals);
        // Field 2 is forced visible when the master's folio is valid; otherwise it keeps the state
        // it has.
        placed.Champ[2].Visible = placed.Champ[2].Visible || document.FolioValide(master->Folio);
    }
    return &symbols.push_back(std::move(placed));
}

} // namespace quimbel
