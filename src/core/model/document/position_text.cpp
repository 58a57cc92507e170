#include "core/model/document/position_text.h"

#include "core/foundation/text/list_text.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_index.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quimbel {

namespace {

/// Of the folio numbers that positions show.
constexpr int shownNumberDigits = 2;

/// Formats 3 and 4 around a position of format 2 already made.
QString aroundPosition(const QString& position, int type, const QString& terminals, int format,
                       TSetAffPosition parts)
{
    if (format != 3 && format != 4)
        return {};
    const QString text = contactTypeCode(type) + position;
    return format == 4 && parts.contains(rBo) ? terminals + ' ' + text : text;
}

/// Formats 3 and 4, which symbols and contacts share.
QString contactPosition(const FolioDocument& document, const TSymbole& symbol, int type,
                        const QString& terminals, int format, TSetAffPosition parts)
{
    if (format != 3 && format != 4)
        return {};
    return aroundPosition(PositionSymbole(document, symbol, 2, parts), type, terminals, format,
                          parts);
}

/// Keeps the texts that are already equal, so that the strings read from the file stay shared
/// and are not freed only to be replaced by equal ones.
template <typename Value>
void assignChanged(Value& target, const Value& value)
{
    if (!(target == value))
        target = value;
}

/// Lends the symbol for writing only when it must change, so that undo and the list's readers
/// look again only at the symbols whose links moved.
TSymbole& writable(FolioDocument& document, const TSymbole& symbol)
{
    return document.ListS.change(symbol);
}

/// Whether the slave already shows its master's name and place, and knows its entry.
bool knowsMaster(const TSymbole& slave, const TSymbole& master, const QString& position, int index)
{
    return slave.Champ[1].Text == master.Champ[1].Text && slave.Champ[2].Text == position &&
           slave.RefCroise.Maitre.Folio == master.Folio && slave.RefCroise.Maitre.Index == index;
}

void informSlaves(FolioDocument& document, const TSymbole& master, const ConstSymbolIndex& linked)
{
    const QString position = PositionSymbole(document, master, 2, master.RefCroise.Tableau.AffP);
    for (int index = 0; index < int(master.LRe.size()); ++index) {
        const TSymbole* found = linked.slaveOf(master.LRe[index]);
        if (!found || knowsMaster(*found, master, position, index))
            continue;
        TSymbole& slave = writable(document, *found);
        assignChanged(slave.Champ[1].Text, master.Champ[1].Text);
        assignChanged(slave.Champ[2].Text, position);
        slave.RefCroise.Maitre.Folio = master.Folio;
        slave.RefCroise.Maitre.Index = index;
    }
}

/// What a master's entry records of its slave: the slave's own data, and where it lies.
TRefCroise::Slave slaveEntry(const TRefCroise::Slave& held, const TSymbole& slave,
                             const QString& position, TSetAffPosition parts)
{
    const QString terminals = parts.contains(rBo) ? slave.TexteNumBroche() : QString();
    return {held.ID, slave.Folio,
            aroundPosition(position, slave.RefCroise.TypCta, terminals, 4, parts),
            slave.RefCroise.TypNoNc, slave.RefCroise.TypCta};
}

/// Where one of the slave's contacts lies.
QString contactAt(const TContact& contact, const QString& position, TSetAffPosition parts)
{
    return aroundPosition(position, contact.TypCta, contact.Borne, 4, parts);
}

/// Whether the entry holds copies of the slave's contacts, each with where it lies.
bool holdsContacts(const TRefCroise::SlaveContacts& held, const TSymbole& slave,
                   const QString& position, TSetAffPosition parts)
{
    if (held.Plusieurs != slave.RefCroise.Contact.Plusieur || held.LCt.size() != slave.LCt.size())
        return false;
    for (std::size_t index = 0; index < held.LCt.size(); ++index) {
        const TContact& contact = held.LCt[index];
        const TContact& own = slave.LCt[index];
        if (contact.TypNoNc != own.TypNoNc || contact.Borne != own.Borne ||
            contact.TypCta != own.TypCta || contact.Position != contactAt(own, position, parts))
            return false;
    }
    return true;
}

void updateContacts(TRefCroise::SlaveContacts& held, const TSymbole& slave, const QString& position,
                    TSetAffPosition parts)
{
    held.Plusieurs = slave.RefCroise.Contact.Plusieur;
    held.LCt.resize(slave.LCt.size());
    for (std::size_t index = 0; index < held.LCt.size(); ++index) {
        TContact& contact = held.LCt[index];
        const TContact& own = slave.LCt[index];
        contact.TypNoNc = own.TypNoNc;
        assignChanged(contact.Borne, own.Borne);
        contact.TypCta = own.TypCta;
        assignChanged(contact.Position, contactAt(own, position, parts));
    }
}

void informMaster(FolioDocument& document, const TSymbole& slave, const ConstSymbolIndex& linked)
{
    const TSymbole* master = linked.find(slave.RefCroise.Maitre.ID);
    const int index = slave.RefCroise.Maitre.Index;
    if (!master || index < 0 || index >= int(master->LRe.size()))
        return;

    const TSetAffPosition parts = master->RefCroise.Tableau.AffP;
    // Every position of the entry is made from the same one of the slave.
    const QString position = PositionSymbole(document, slave, 2, parts);
    const TRefCroise::Slave wanted = slaveEntry(master->LRe[index].Esclave, slave, position, parts);
    if (master->LRe[index].Esclave == wanted &&
        holdsContacts(master->LRe[index].Contacts, slave, position, parts))
        return;

    TRefCroise& entry = writable(document, *master).LRe[index];
    entry.Esclave.Folio = wanted.Folio;
    entry.Esclave.TypNoNc = wanted.TypNoNc;
    entry.Esclave.TypCta = wanted.TypCta;
    assignChanged(entry.Esclave.Position, wanted.Position);
    updateContacts(entry.Contacts, slave, position, parts);
}

/// The linked symbols of these folios, in list order, as the whole walk meets them.
std::vector<const TSymbole*> linkedSymbolsOn(const TListSym& symbols, const TSetFolio& folios)
{
    // Each symbol's place is looked up once, not at every comparison of the sort.
    std::vector<std::pair<int, const TSymbole*>> placed;
    for (const int folio : folios) {
        for (const TSymbole* symbol : symbols.onFolio(folio)) {
            if (symbol->IsMaitre() || symbol->IsEsclave())
                placed.emplace_back(symbols.indexOf(symbol), symbol);
        }
    }
    std::ranges::sort(placed, {}, &std::pair<int, const TSymbole*>::first);
    std::vector<const TSymbole*> linked;
    linked.reserve(placed.size());
    for (const auto& entry : placed)
        linked.push_back(entry.second);
    return linked;
}

/// The whole walk, narrowed to the links with an end on these folios: the others show no number
/// that changed.
void refreshCrossReferencesOn(FolioDocument& document, const TSetFolio& folios)
{
    const TListSym& symbols = document.ListS;
    const std::vector<const TSymbole*> linked = linkedSymbolsOn(symbols, folios);
    if (linked.empty())
        return;
    const ConstSymbolIndex index(symbols);
    for (const TSymbole* symbol : linked) {
        if (symbol->IsMaitre())
            informSlaves(document, *symbol, index);
    }
    for (const TSymbole* symbol : linked) {
        if (symbol->IsEsclave())
            informMaster(document, *symbol, index);
    }
}

} // namespace

QString PositionH(const FolioDocument& document, TPoint point, int folio)
{
    return document.folio(folio).PositionH(point);
}

QString PositionV(const FolioDocument& document, TPoint point, int folio)
{
    return document.folio(folio).PositionV(point);
}

std::optional<FramePosition> framePosition(const FolioDocument& document, TPoint point, int folio)
{
    if (!document.FolioValide(folio))
        return std::nullopt;
    return FramePosition{.folioNumber = NumeroFolio(document, folio, shownNumberDigits),
                         .column = PositionH(document, point, folio),
                         .row = PositionV(document, point, folio)};
}

QString PositionPoint(const FolioDocument& document, TPoint point, int folio, int format,
                      TSetAffPosition parts)
{
    return PositionPoint(framePosition(document, point, folio), format, parts);
}

QString PositionPoint(const std::optional<FramePosition>& position, int format,
                      TSetAffPosition parts)
{
    if (!position)
        return tr("Folio non valide");
    const auto& [number, column, row] = *position;
    switch (format) {
    case 1:
        return joined({number, parts.contains(rCo) ? u"-" : u" - ", column, row});
    case 2:
        return ComposerRefCroise(number, column, row, parts);
    case 3:
        return joined({column, row});
    default:
        return {};
    }
}

QString PositionSymbole(const FolioDocument& document, const TSymbole& symbol, int format,
                        TSetAffPosition parts)
{
    if (format >= 0 && format <= 4)
        return PositionSymbole(document, symbol, symbol.Centre(), format, parts);
    return {};
}

QString PositionSymbole(const FolioDocument& document, const TSymbole& symbol, TPoint centre,
                        int format, TSetAffPosition parts)
{
    if (format >= 0 && format <= 2)
        return PositionPoint(document, centre, symbol.Folio, format ? format : 3, parts);
    if (format != 3 && format != 4)
        return {};
    return aroundPosition(PositionPoint(document, centre, symbol.Folio, 2, parts),
                          symbol.RefCroise.TypCta, symbol.TexteNumBroche(), format, parts);
}

QString PositionContact(const FolioDocument& document, const TContact& contact,
                        const TSymbole& symbol, int format, TSetAffPosition parts)
{
    if (format == 1 || format == 2)
        return PositionSymbole(document, symbol, format, parts);
    return contactPosition(document, symbol, contact.TypCta, contact.Borne, format, parts);
}

void ActualiserPositionRefCroise(FolioDocument& document, TSymbole& symbol)
{
    const TListSym& symbols = document.ListS;
    if (symbol.IsMaitre())
        informSlaves(document, symbol, ConstSymbolIndex(symbols));
    else if (symbol.IsEsclave())
        informMaster(document, symbol, ConstSymbolIndex(symbols));
}

void ActualiserPositionRefCroise(FolioDocument& document)
{
    // The walk reads; only the symbols that it changes are handed out for writing.
    const TListSym& symbols = document.ListS;
    const ConstSymbolIndex linked(symbols);
    // Masters go first: they put right the entry indexes that their slaves then write through.
    for (const TSymbole& symbol : symbols) {
        if (symbol.IsMaitre())
            informSlaves(document, symbol, linked);
    }
    for (const TSymbole& symbol : symbols) {
        if (symbol.IsEsclave())
            informMaster(document, symbol, linked);
    }
}

ShownFolioNumbers::ShownFolioNumbers(const FolioDocument& document)
{
    numbers_.reserve(document.folioCount());
    for (int folio = 0; folio < document.folioCount(); ++folio)
        numbers_ << NumeroFolio(document, folio, shownNumberDigits);
}

TSetFolio ShownFolioNumbers::changedIn(const FolioDocument& document) const
{
    TSetFolio changed;
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        if (folio >= numbers_.size() ||
            numbers_[folio] != NumeroFolio(document, folio, shownNumberDigits))
            changed.add(folio);
    }
    return changed;
}

void ActualiserPositionObjet(FolioDocument& document)
{
    document.refreshOwnPositions();
    ActualiserTexteChamp(document);
    ActualiserPositionRefCroise(document);
}

void ActualiserPositionObjet(FolioDocument& document, const ShownFolioNumbers& before)
{
    const TSetFolio changed = before.changedIn(document);
    document.refreshOwnPositionsOn(changed);
    ActualiserTexteChamp(document);
    refreshCrossReferencesOn(document, changed);
}

} // namespace quimbel
