#include "core/model/symbol/list/symbol_copies.h"

#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {

namespace {

void freeOrphanSlave(TSymbole& slave)
{
    const TParamRefCroise former = slave.RefCroise;
    slave.InitRefC_Complet();
    slave.RefCroise.Contact.Plusieur = former.Contact.Plusieur;
    slave.RefCroise.TypNoNc = former.TypNoNc;
    slave.RefCroise.TypCta = former.TypCta;
}

/// Gives a master and its slaves fresh identifiers. `index` knows them by their old ones.
void RefC_ChangerID(const SymbolIndex& index, TSymbole& master, IdentifierPool& identifiers)
{
    master.RefCroise.ID = identifiers.NewID();
    for (TRefCroise& entry : master.LRe) {
        if (TSymbole* slave = index.slaveOf(entry)) {
            slave->RefCroise.Maitre.ID = master.RefCroise.ID;
            slave->RefCroise.Maitre.Folio = master.Folio;
            slave->RefCroise.ID = entry.Esclave.ID = identifiers.NewID();
            entry.Esclave.Folio = slave->Folio;
        }
    }
}

/// Drops the links that do not lie wholly within the list.
void keepWholeDevices(TListSym& symbols)
{
    const ConstSymbolIndex index(symbols);
    std::unordered_set<const TSymbole*> keptSlaves;
    for (TSymbole& symbol : symbols) {
        if (symbol.IsMaitre() && !RefC_Valide(index, symbol, false))
            symbol.InitRefC_SupLien();
        for (const TRefCroise& entry : symbol.LRe)
            keptSlaves.insert(symbol.IsMaitre() ? index.slaveOf(entry) : nullptr);
    }
    for (TSymbole& symbol : symbols) {
        if (symbol.IsEsclave() && !keptSlaves.contains(&symbol))
            freeOrphanSlave(symbol);
    }
}

/// Replaces the identifiers that `target` uses, wherever they are recorded, so that not even a
/// broken link comes to name a symbol of `target`.
void avoidIdentifiersOf(const TListSym& target, TListSym& symbols)
{
    const IdentifierPool taken(target);
    IdentifierPool available = taken;
    available.reserve(symbols);
    std::unordered_map<int, int> replacements;
    const auto replace = [&](int& id) {
        if (id == TParamRefCroise::noID || !taken.isUsed(id))
            return;
        if (!replacements.contains(id))
            replacements[id] = available.NewID();
        id = replacements[id];
    };

    for (TSymbole& symbol : symbols) {
        replace(symbol.RefCroise.ID);
        if (symbol.IsEsclave())
            replace(symbol.RefCroise.Maitre.ID);
        for (TRefCroise& entry : symbol.LRe) {
            if (entry.NonLibre())
                replace(entry.Esclave.ID);
        }
    }
}

void recordTrueFolios(TListSym& symbols)
{
    const SymbolIndex index(symbols);
    for (TSymbole& symbol : symbols) {
        if (const TSymbole* master = symbol.IsEsclave() ? index.masterOf(symbol) : nullptr)
            symbol.RefCroise.Maitre.Folio = master->Folio;
        for (TRefCroise& entry : symbol.LRe) {
            if (const TSymbole* slave = index.slaveOf(entry))
                entry.Esclave.Folio = slave->Folio;
        }
    }
}

void moveSymbolsInto(TListSym& target, TListSym& symbols)
{
    for (TSymbole& symbol : symbols)
        target.push_back(std::move(symbol));
}

} // namespace

void Dupliquer(const TListSym& source, TListSym& target, bool SupprimerRefC)
{
    IdentifierPool identifiers(target);
    Dupliquer(source, target, identifiers, SupprimerRefC);
}

void Dupliquer(const TListSym& source, TListSym& target, IdentifierPool& identifiers,
               bool SupprimerRefC)
{
    TListSym copies = source;
    if (SupprimerRefC)
        std::for_each(copies.begin(), copies.end(), std::mem_fn(&TSymbole::InitRefC_SupLien));
    keepWholeDevices(copies);

    const SymbolIndex index(copies);
    for (int place = copies.size() - 1; place >= 0; --place) {
        if (copies[place].IsMaitre())
            RefC_ChangerID(index, copies[place], identifiers);
    }
    moveSymbolsInto(target, copies);
}

void RefC_LibererEsclaveSansMaitre(TListSym& symbols)
{
    const SymbolIndex index(symbols);
    for (TSymbole& symbol : symbols) {
        if (symbol.IsEsclave() && !index.masterOf(symbol))
            freeOrphanSlave(symbol);
    }
}

void RefC_AjouterSchema(const TListSym& source, TListSym& target, int folioShift)
{
    TListSym copies = source;
    copies.remapFolios([folioShift](int folio) { return checkedAdd(folio, folioShift); });
    recordTrueFolios(copies);
    avoidIdentifiersOf(target, copies);
    moveSymbolsInto(target, copies);
}

} // namespace quimbel
