/*
 * Writes what a net is connected to as successive sections of the shared journal: its folio
 * references, its pins with the priority ones repeated apart, both again grouped by folio, and its
 * numbers. reportNetConnections puts references and pins in order first, because the sections
 * print them as they receive them. Nothing here clears the journal, so the sections follow
 * whatever it already holds.
 */
#include "core/model/wiring/nets/net_journal.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/wiring/nets/net.h"

#include <map>

namespace quimbel {

namespace {

using NetReferences = Selection<const TRenvoiFolio>;

constexpr int folioAndCell = 1;

QString countCaption(std::size_t count)
{
    return tr("( Nombre: %1 )").arg(count);
}

QString sidePosition(const TSchema& schema, const TRenvoiFolio& reference, int side)
{
    return PositionPoint(schema, reference.R[side].Pos, reference.folioOf(side), folioAndCell);
}

QString pinLine(const TSchema& schema, const TSymBro& pin)
{
    const TSymbole& symbol = *pin.SAu;
    // The texts go in through one call, which replaces all the markers in a single pass: a %1
    // inside a symbol's name is printed as it stands. Chained calls would fill it in.
    return tr("%1: %2, Broche %3, ( %4: %5 )")
        .arg(PositionSymbole(schema, symbol, folioAndCell), TexteInfo_sansGNF(symbol, 0),
             pin.Bro->TexteInfo(1), symbol.Nom(), symbol.Divers.Fichier.Fichier);
}

void listNetReferences(const TSchema& schema, const NetReferences& references)
{
    journal().SousTitre(tr("Liste des renvois de folio reliés au réseau"),
                        countCaption(references.size()));
    for (const TRenvoiFolio* reference : references) {
        journal().Texte(QStringLiteral("F%1 <> F%2: %3")
                            .arg(sidePosition(schema, *reference, 1),
                                 sidePosition(schema, *reference, 2),
                                 TexteInfo_RenvoiFolio(schema, *reference)));
    }
    journal().LigneVide();
}

void listNetPins(const TSchema& schema, const TListSymBro& pins)
{
    Journal& out = journal();
    QStringList priorityLines;
    out.SousTitre(tr("Liste des broches reliées au réseau"), countCaption(pins.size()));
    for (const TSymBro& pin : pins) {
        if (pin.IsPrioritaire()) {
            // The line is kept as well as printed, since the same text is listed again in the
            // section on priority pins that follows.
            priorityLines << pinLine(schema, pin) + tr(" [Broche prioritaire]");
            out.Texte(priorityLines.back(), clBlack, fsBold);
        } else {
            out.Texte(pinLine(schema, pin));
        }
    }
    out.LigneVide();

    out.SousTitre(tr("Liste des broches prioritaires reliées au réseau"));
    if (priorityLines.empty())
        out.Texte(tr("Pas de broche prioritaire sur ce réseau"));
    else
        out.Texte(priorityLines, clBlack, fsBold);
    out.LigneVide();
}

struct FolioConnections {
    QStringList references;
    QStringList pins;

    QString counts() const
    {
        const auto counted = [](qsizetype count, const QString& one, const QString& several) {
            // The plural starts at 2, and a kind with no line is left out: two references and one
            // pin give "2 renvois de folio, 1 broche".
            return QString::number(count) + ' ' + (count > 1 ? several : one);
        };
        QStringList parts;
        if (!references.empty())
            parts << counted(references.size(), tr("renvoi de folio"), tr("renvois de folio"));
        if (!pins.empty())
            parts << counted(pins.size(), tr("broche"), tr("broches"));
        return parts.join(", ");
    }
};

void listNetByFolio(const TSchema& schema, const NetReferences& references, const TListSymBro& pins)
{
    std::map<int, FolioConnections> folios;
    for (const TRenvoiFolio* reference : references) {
        // A reference is filed under the folio of each of its sides: one between folios 3 and 7
        // gives a line under both. The counts by folio therefore add up to twice the number of
        // references in the first section. If both sides are on one folio, it gets two lines
        // there.
        for (const int side : {1, 2}) {
            const QString line =
                side == 1 ? tr(" - Renvoi de folio: %1: %2") : tr(" - Renvoi de folio %1: %2");
            folios[reference->folioOf(side)].references << line.arg(
                sidePosition(schema, *reference, side), TexteInfo_RenvoiFolio(schema, *reference));
        }
    }
    for (const TSymBro& pin : pins)
        folios[pin.SAu->Folio].pins << tr(" - Broche: ") + pinLine(schema, pin);

    Journal& out = journal();
    out.SousTitre(tr("Nombre de broches et de renvois de folio reliés au réseau par folio"));
    // The map gives the folios in rising order. It holds those that received a line and no others,
    // so the counts are never an empty text here.
    for (const auto& [folio, found] : folios) {
        out.Texte(TexteFolioPublic(schema, folio) + ": " + found.counts() + ": ", clBlack, fsBold);
        out.Texte(found.references + found.pins);
        out.LigneVide();
    }
    out.LigneVide();
}

void listNetNumbers(const TSchema& schema, Numbers numbers)
{
    // The list is this function's own copy, free to be sorted. Numbers on the same folio stay in
    // the order in which the net met them.
    std::ranges::stable_sort(numbers, {}, &TNumero::Folio);
    journal().SousTitre(tr("Liste des numéros reliées au réseau"), countCaption(numbers.size()));
    for (const TNumero* number : numbers) {
        journal().Texte('F' + PositionPoint(schema, number->Pos, number->Folio, folioAndCell) +
                        ": " + number->Text);
    }
}

} // namespace

void reportNetConnections(const TSchema& schema, const Net& net, TListSymBro pins)
{
    NetReferences references = net.references();
    // The pair compares the first folio, then the second: 2 to 9 comes before 3 to 1. References
    // that join the same two folios keep the order of the net.
    std::ranges::stable_sort(references, {}, [](const TRenvoiFolio* reference) {
        return std::pair(reference->Folio, reference->Folio2);
    });
    sortByFolioAndName(pins);

    listNetReferences(schema, references);
    listNetPins(schema, pins);
    listNetByFolio(schema, references, pins);
    listNetNumbers(schema, net.numbers());
}

} // namespace quimbel
