#include "core/model/document/position_text.h"

#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_index.h"

namespace quimbel {

namespace {

/// Formats 3 and 4, which symbols and contacts share.
QString contactPosition(const FolioDocument& document, const TSymbole& symbol, int type,
                        const QString& terminals, int format, TSetAffPosition parts)
{
    if (format != 3 && format != 4)
        return {};
    const QString text = contactTypeCode(type) + PositionSymbole(document, symbol, 2, parts);
    return format == 4 && parts.contains(rBo) ? terminals + ' ' + text : text;
}

void informSlaves(const FolioDocument& document, const TSymbole& master, const SymbolIndex& linked)
{
    const QString position = PositionSymbole(document, master, 2, master.RefCroise.Tableau.AffP);
    for (int index = 0; index < int(master.LRe.size()); ++index) {
        const TRefCroise& entry = master.LRe[index];
        TSymbole* slave = linked.slaveOf(entry);
        if (!slave)
            continue;
        slave->Champ[1].Text = master.Champ[1].Text;
        slave->Champ[2].Text = position;
        slave->RefCroise.Maitre.Folio = master.Folio;
        slave->RefCroise.Maitre.Index = index;
    }
}

void informMaster(const FolioDocument& document, const TSymbole& slave, const SymbolIndex& linked)
{
    TSymbole* master = linked.find(slave.RefCroise.Maitre.ID);
    const int index = slave.RefCroise.Maitre.Index;
    if (!master || index < 0 || index >= int(master->LRe.size()))
        return;

    const TSetAffPosition parts = master->RefCroise.Tableau.AffP;
    TRefCroise& entry = master->LRe[index];
    entry.Esclave.Folio = slave.Folio;
    entry.Esclave.TypNoNc = slave.RefCroise.TypNoNc;
    entry.Esclave.TypCta = slave.RefCroise.TypCta;
    entry.Esclave.Position = PositionSymbole(document, slave, 4, parts);
    entry.AffecterContact(slave);
    for (TContact& contact : entry.Contacts.LCt)
        contact.Position = PositionContact(document, contact, slave, 4, parts);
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

QString PositionPoint(const FolioDocument& document, TPoint point, int folio, int format,
                      TSetAffPosition parts)
{
    if (!document.FolioValide(folio))
        return tr("Folio non valide");
    const QString column = PositionH(document, point, folio);
    const QString row = PositionV(document, point, folio);
    const QString number = NumeroFolio(document, folio, 2);
    switch (format) {
    case 1:
        return number + (parts.contains(rCo) ? "-" : " - ") + column + row;
    case 2:
        return ComposerRefCroise(number, column, row, parts);
    case 3:
        return column + row;
    default:
        return {};
    }
}

QString PositionSymbole(const FolioDocument& document, const TSymbole& symbol, int format,
                        TSetAffPosition parts)
{
    if (format >= 0 && format <= 2)
        return PositionPoint(document, symbol.Centre(), symbol.Folio, format ? format : 3, parts);
    return contactPosition(document, symbol, symbol.RefCroise.TypCta, symbol.TexteNumBroche(),
                           format, parts);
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
    if (symbol.IsMaitre())
        informSlaves(document, symbol, SymbolIndex(document.ListS));
    else if (symbol.IsEsclave())
        informMaster(document, symbol, SymbolIndex(document.ListS));
}

void ActualiserPositionRefCroise(FolioDocument& document)
{
    // Masters go first: they put right the entry indexes that their slaves then write through.
    const SymbolIndex linked(document.ListS);
    for (const TSymbole& symbol : document.ListS) {
        if (symbol.IsMaitre())
            informSlaves(document, symbol, linked);
    }
    for (const TSymbole& symbol : document.ListS) {
        if (symbol.IsEsclave())
            informMaster(document, symbol, linked);
    }
}

void ActualiserPositionObjet(FolioDocument& document)
{
    document.refreshOwnPositions();
    ActualiserTexteChamp(document);
    ActualiserPositionRefCroise(document);
}

} // namespace quimbel
