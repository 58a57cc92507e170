/*
 * Puts the links between masters and slaves into words and maintains a master's entries for its
 * slaves. The enum texts are looked up by the enum's number, so each list must keep the order of
 * its enum; the descriptions of contacts and entries are built from them. `LibererEsclave` empties
 * an entry, `AffecterContact` copies a slave's contacts into it, and `sortBySlavePosition` orders
 * the entries.
 */
#include "core/model/symbol/parts/cross_reference.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

QString TexteLiaisonMaitreEsclave(TNatRefCroise nature)
{
    return QStringList{tr("Aucune"), tr("Maître"), tr("Esclave")}.value(int(nature));
}

QString TexteAffichageRefCroise(TAffRefCroise display)
{
    return QStringList{tr("Croix"), tr("Tableau"), tr("Liste"), tr("Aucune")}.value(int(display));
}

QString TexteTypeContact(TPosRefCroise position)
{
    return QStringList{tr("Néant"), tr("Contact N.O."), tr("Contact N.C.")}.value(int(position));
}

QString contactTypeName(int TypCta)
{
    // These names and the codes of `contactTypeCode` share one order: 2 is "Temporisé" here and
    // "T" there. A new type needs an entry in both. `value` gives an empty string for a number
    // outside 0 to 9.
    const QStringList names{tr("Néant"),           tr("Puissance"),
                            tr("Temporisé"),       tr("Temporisé décalé"),
                            tr("Temporisé Repos"), tr("Temporisé Travail"),
                            tr("Clignotant"),      tr("Décalé"),
                            tr("Autre"),           tr("Spécial")};
    return names.value(TypCta);
}

QString contactTypeCode(int TypCta)
{
    static const QStringList codes{"", "P", "T", "TD", "TR", "TT", "C", "D", "A", "S"};
    return codes.value(TypCta);
}

QString TContact::TexteInfo(int code) const
{
    const QString rest = TexteTypeContact(TypNoNc);
    const QString type = contactTypeName(TypCta);
    // Code 0 gives the short form and 1 the labelled one with the position; other codes give an
    // empty string.
    if (code == 0)
        return rest + " - " + type + " - " + Borne;
    if (code == 1)
        return tr("NO/NC=%1, Type=%2, Borne=%3, Pos.=%4").arg(rest, type, Borne, Position);
    return {};
}

void TRefCroise::LibererEsclave()
{
    Libre = true;
    Esclave = {};
    // Set after the reset, which leaves folio 0. `Fichier` is not touched, so the entry stays
    // reserved for the same symbol.
    Esclave.Folio = -1;
    Contacts = {};
}

void TRefCroise::AffecterContact(const TSymbole& slave)
{
    Contacts = {slave.RefCroise.Contact.Plusieur, slave.LCt};
}

QString TRefCroise::TexteInfo(const QString& folioText) const
{
    return tr("%1, %2, Libre=%3, Esclave: ID=%4, Position=%5, NO/NC=%6, Type=%7")
        .arg(folioText, PathName(), TexteBooleen(Libre, BooleanWords::ON),
             QString::number(Esclave.ID), Esclave.Position, TexteTypeContact(Esclave.TypNoNc),
             contactTypeName(Esclave.TypCta));
}

QString TRefCroise::TexteInfoMenu() const
{
    return (Libre ? "" : "--> ") + Esclave.Position + " [" + Fichier.Fichier + ']';
}

void sortBySlavePosition(TListRefCroise& entries)
{
    // Entries of equal folio and position keep their order. Freed entries, with folio -1, come
    // before those of folio 0 and above.
    std::ranges::stable_sort(entries, [](const TRefCroise& a, const TRefCroise& b) {
        if (a.Esclave.Folio != b.Esclave.Folio)
            return a.Esclave.Folio < b.Esclave.Folio;
        return ComparerTexte(a.Esclave.Position, b.Esclave.Position) < 0;
    });
}

} // namespace quimbel
