#include "core/model/symbol/list/symbol_links.h"

#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {

namespace {

void removeEntry(const SymbolIndex& index, TSymbole& master, std::ptrdiff_t place)
{
    master.LRe.erase(master.LRe.begin() + place);
    reindexSlaves(index, master);
}

} // namespace

void InformerLeMaitre(TListSym& symbols, const TSymbole& slave, bool TjsDisponible)
{
    InformerLeMaitre(SymbolIndex(symbols), slave, TjsDisponible);
}

void InformerLeMaitre(const SymbolIndex& index, const TSymbole& slave, bool TjsDisponible)
{
    TSymbole* master = slave.IsEsclave() ? index.masterOf(slave) : nullptr;
    const int place = slave.RefCroise.Maitre.Index;
    if (!master || place < 0 || place >= int(master->LRe.size()))
        return;
    // A stale index must not cost another slave its entry.
    if (master->LRe[place].Esclave.ID != slave.RefCroise.ID)
        return;

    if (TjsDisponible)
        master->LRe[place].LibererEsclave();
    else
        removeEntry(index, *master, place);
}

bool LibererEsclave_Un(TListSym& symbols, TSymbole& master, const TRefCroise& entry,
                       bool RendreDispo, bool Renommer, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const auto own =
        std::ranges::find_if(master.LRe, [&](const TRefCroise& other) { return &other == &entry; });
    if (own == master.LRe.end())
        return fail(tr("Lien non valide sur le symbole maître"));

    const SymbolIndex index(symbols);
    TSymbole* slave = index.slaveOf(entry);
    if (slave) {
        own->LibererEsclave();
        slave->InitRefC_Partiel();
        if (Renommer)
            RenommerEx(*slave);
    }
    if (!RendreDispo) {
        removeEntry(index, master, own - master.LRe.begin());
        if (!master.HasRefCroisePlace())
            master.InitRefC_SupLien();
    }
    return slave || fail(tr("Symbole maître non trouvé"));
}

int RenommerEsclave(TListSym& symbols, const TSymbole& master)
{
    return RenommerEsclave(SymbolIndex(symbols), master);
}

int RenommerEsclave(const SymbolIndex& index, const TSymbole& master)
{
    const Selection<TSymbole> slaves = ChercherEsclave(index, master);
    for (TSymbole* slave : slaves)
        slave->Champ[1].Text = master.Nom();
    return int(slaves.size());
}

Selection<TSymbole> ChercherEsclave(TListSym& symbols, const TSymbole& master)
{
    return ChercherEsclave(SymbolIndex(symbols), master);
}

Selection<TSymbole> ChercherEsclave(const SymbolIndex& index, const TSymbole& master)
{
    Selection<TSymbole> slaves;
    for (const TRefCroise& entry : master.LRe) {
        if (TSymbole* slave = index.ownSlaveOf(master, entry); slave && master.IsMaitre())
            slaves.push_back(slave);
    }
    return slaves;
}

int NbEsclaveHorsFolio(const TListSym& symbols, const TSymbole& master, const TSetFolio& folios)
{
    if (!master.IsMaitre())
        return 0;
    return int(std::ranges::count_if(master.LRe, [&](const TRefCroise& entry) {
        const TSymbole* slave = entry.Libre ? nullptr : symbols.SymboleID(entry.Esclave.ID);
        return slave && !folios.contains(slave->Folio);
    }));
}

Selection<TSymbole> TrierRefCroise(TListSym& symbols, int folio)
{
    Selection<TSymbole> linked = symbols.onFolio(folio);
    std::erase_if(linked, std::mem_fn(&TSymbole::IsNiMaitreNiEsclave));
    return linked;
}

void TrierRefCroiseDuSymbole(TListSym& symbols, TSymbole& master)
{
    TrierRefCroiseDuSymbole(SymbolIndex(symbols), master);
}

void TrierRefCroiseDuSymbole(const SymbolIndex& index, TSymbole& master)
{
    if (master.IsMaitre()) {
        sortBySlavePosition(master.LRe);
        reindexSlaves(index, master);
    }
}

void TrierRefCroiseDesSymboles(TListSym& symbols)
{
    const SymbolIndex index(symbols);
    for (TSymbole& symbol : symbols)
        TrierRefCroiseDuSymbole(index, symbol);
}

void reindexSlaves(const SymbolIndex& index, const TSymbole& master)
{
    for (int place = 0; place < int(master.LRe.size()); ++place) {
        if (TSymbole* slave = index.ownSlaveOf(master, master.LRe[place]))
            slave->RefCroise.Maitre.Index = place;
    }
}

void PlacerRefCroise(TListSym& symbols, const TSymbole& model)
{
    const TPoint delta = RefCroiseDelta(model);
    for (TSymbole* symbol : symbols.onFolio(model.Folio)) {
        if (symbol->IsMaitre())
            PlacerRefCroise(*symbol, delta);
    }
}

bool RefC_Valide(const TListSym& symbols, const TSymbole& symbol, bool withFolios)
{
    return RefC_Valide(ConstSymbolIndex(symbols), symbol, withFolios);
}

bool RefC_Valide(const ConstSymbolIndex& index, const TSymbole& symbol, bool withFolios)
{
    if (symbol.IsEsclave())
        return index.masterOf(symbol) != nullptr;

    for (int place = 0; symbol.IsMaitre() && place < int(symbol.LRe.size()); ++place) {
        if (symbol.LRe[place].Libre)
            continue;
        const TSymbole* slave = index.slaveOf(symbol.LRe[place]);
        if (!slave)
            return false;
        const auto& recorded = slave->RefCroise.Maitre;
        if (recorded.ID != symbol.RefCroise.ID || recorded.Index != place ||
            (withFolios && recorded.Folio != symbol.Folio))
            return false;
    }
    return true;
}

} // namespace quimbel
