/*
 * Answers two questions about a net from its nodes: which objects belong to it, and which number
 * it bears. The object lists go through distinctPicks, since several nodes can refer to one
 * object. The number lookups run from strict to loose, and numberOfTerminal chains them until one
 * gives a text. Results point to the objects themselves, so they last only as long as those do.
 */
#include "core/model/wiring/nets/net.h"

#include "core/foundation/geometry/distance.h"
#include "core/model/symbol/symbol.h"
#include "core/model/wiring/folio_reference.h"

#include <QSet>

namespace quimbel {
namespace {

/// What `pick` gives for each node, without nulls and repeats.
template <typename Object>
Selection<const Object> distinctPicks(const std::vector<const TRech*>& nodes, auto pick)
{
    // Objects are told apart by address, not by content, and keep the order in which the nodes
    // first name them.
    Selection<const Object> found;
    QSet<const Object*> seen;
    for (const TRech* node : nodes) {
        // This cast is unchecked: pick must return only objects that really are of type Object,
        // which is why objectOfKind filters by kind.
        const auto* object = static_cast<const Object*>(pick(*node));
        if (object && !seen.contains(object)) {
            seen.insert(object);
            found.push_back(object);
        }
    }
    return found;
}

auto objectOfKind(TRech::Kind kind)
{
    return [kind](const TRech& node) { return node.kind == kind ? node.Objet : nullptr; };
}

// Y grows downwards, so above means a smaller Y. A point level with from is neither above nor
// below it, and a value that names no side accepts every point.
bool liesToward(TPoint point, TPoint from, TLePlusProche side)
{
    switch (side) {
    case TLePlusProche::lppDessus:
        return point.Y < from.Y;
    case TLePlusProche::lppDessous:
        return point.Y > from.Y;
    case TLePlusProche::lppAGauche:
        return point.X < from.X;
    case TLePlusProche::lppADroite:
        return point.X > from.X;
    default:
        return true;
    }
}

} // namespace

Wires Net::wires() const
{
    return distinctPicks<TFilBus>(
        nodes, [](const TRech& node) { return node.IsFil() ? node.F : nullptr; });
}

Selection<const TSymbole> Net::terminals() const
{
    return distinctPicks<TSymbole>(nodes, objectOfKind(TRech::Kind::Terminal));
}

Selection<const TRenvoiFolio> Net::references() const
{
    return distinctPicks<TRenvoiFolio>(nodes, objectOfKind(TRech::Kind::Reference));
}

Numbers Net::numbers() const
{
    return distinctPicks<TNumero>(nodes, objectOfKind(TRech::Kind::Number));
}

Selection<const TAvecFolio> Net::objects() const
{
    return distinctPicks<TAvecFolio>(nodes, [](const TRech& node) { return node.Objet; });
}

QString Net::NumeroDuReseau() const
{
    for (const TRech* node : nodes) {
        if (!node->Numero.isEmpty())
            return node->Numero;
    }
    return {};
}

QString Net::NumeroDuReseau(int folio) const
{
    for (const TRech* node : nodes) {
        // The folio that counts is that of the node's F, not of its Objet.
        if (!node->Numero.isEmpty() && node->F->Folio == folio)
            return node->Numero;
    }
    return {};
}

QString Net::NumeroDuReseau_PlusProche(TPoint position, int folio, TLePlusProche side) const
{
    const TNumero* nearest = nullptr;
    for (const TRech* node : nodes) {
        if (node->kind != TRech::Kind::Number || node->Objet->Folio != folio)
            continue;
        const auto* number = static_cast<const TNumero*>(node->Objet);
        // The strict comparison keeps the earlier node when two numbers are equally near.
        if (liesToward(number->Pos, position, side) &&
            (!nearest ||
             DistancePoints(number->Pos, position) < DistancePoints(nearest->Pos, position)))
            nearest = number;
    }
    return nearest ? nearest->Text : QString();
}

// Tries the nearest number on the side that suits the terminal's orientation, then the nearest on
// its folio with no side given, then the first number of the net on any folio. A number with an
// empty text counts as not found and leads to the next step. A terminal that is neither V nor H
// starts at the second step.
QString Net::numberOfTerminal(const TSymbole& terminal, TLePlusProche horizontal,
                              TLePlusProche vertical) const
{
    const TPoint centre = terminal.Centre();
    QString text;
    if (terminal.IsBorneV() || terminal.IsBorneH())
        text = NumeroDuReseau_PlusProche(centre, terminal.Folio,
                                         terminal.IsBorneV() ? vertical : horizontal);
    if (text.isEmpty())
        text = NumeroDuReseau_PlusProche(centre, terminal.Folio);
    return text.isEmpty() ? NumeroDuReseau() : text;
}

} // namespace quimbel
