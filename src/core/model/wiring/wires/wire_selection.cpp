/*
 * Sorts lists of wire pointers and answers questions about a list as a whole: its thinnest or
 * longest wire, whether its wires agree, where it starts. Orders by position, length or folio go
 * through sortByKey, which drops refused wires in the pass that makes the keys; the order across a
 * cable has no such key and takes a merge sort instead. The queries leave the list unchanged and
 * have a defined answer when it is empty.
 */
#include "core/model/wiring/wires/wire_selection.h"

#include "core/foundation/containers/merge_sort.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace quimbel {
namespace {

constexpr int usualWireWidth = 20;

/// Each wire's key is made once, in the list's order, and the sort moves small records that lie
/// side by side: a key made at each comparison reads two wires from anywhere in the document. The
/// rank closes each record's key, so a sort in place gives the stable order, without the buffer
/// of a merge and in half the memory.
void sortByKey(Wires& wires, auto keep, auto key)
{
    using Key = decltype(key(*wires.front()));
    struct Keyed {
        Key key;
        int rank;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(wires.size());
    for (std::size_t rank = 0; rank < wires.size(); ++rank) {
        if (const TFilBus& wire = *wires[rank]; keep(wire))
            keyed.push_back({key(wire), int(rank)});
    }
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        return std::tie(a.key, a.rank) < std::tie(b.key, b.rank);
    });
    // The records hold ranks, not wires, so the old list is copied before its slots are
    // overwritten: from A, B, C, the sorted ranks 2, 0 give C, A.
    const Wires unsorted = wires;
    wires.resize(keyed.size());
    std::ranges::transform(keyed, wires.begin(),
                           [&](const Keyed& entry) { return unsorted[std::size_t(entry.rank)]; });
}

// A horizontal and a vertical wire answer false both ways, yet two horizontals may still differ,
// so "equal" does not carry over from pair to pair. std::sort requires that it does, which is why
// this comparison goes to mergeSort.
bool comesFirstAcrossCable(const TFilBus* a, const TFilBus* b)
{
    if (a->IsHorizontal() && b->IsHorizontal())
        return a->A1.Y > b->A1.Y;
    return a->IsVertical() && b->IsVertical() && a->A1.X < b->A1.X;
}

} // namespace

void sortWires(Wires& wires, WireOrder order)
{
    sortWires(wires, order, [](const TFilBus&) { return true; });
}

void sortWires(Wires& wires, WireOrder order, const std::function<bool(const TFilBus&)>& keep)
{
    switch (order) {
    case WireOrder::LeftThenTop:
        return sortByKey(wires, keep,
                         [](auto& w) { return std::pair(w.PointGauche(), w.PointHaut()); });
    case WireOrder::TopThenLeft:
        return sortByKey(wires, keep,
                         [](auto& w) { return std::pair(w.PointHaut(), w.PointGauche()); });
    case WireOrder::LongestFirst:
        return sortByKey(wires, keep, [](auto& w) { return -w.Longueur(); });
    case WireOrder::AcrossCable:
        std::erase_if(wires, [&](const TFilBus* wire) { return !keep(*wire); });
        return mergeSort(wires, comesFirstAcrossCable);
    case WireOrder::FolioThenLeft:
        return sortByKey(wires, keep, [](auto& w) {
            return std::tuple(w.Folio, w.PointGauche(), w.PointHaut());
        });
    case WireOrder::FolioThenTop:
        return sortByKey(wires, keep, [](auto& w) {
            return std::tuple(w.Folio, w.PointHaut(), w.PointGauche());
        });
    }
}

const TFilBus* FilDeWidthMini(const Wires& wires)
{
    // std::ranges::min may not be called on an empty range.
    return wires.empty() ? nullptr : std::ranges::min(wires, {}, &TFilBus::Width);
}

const TFilBus* FilLePlusLong(const Wires& wires)
{
    // Among equal lengths the first wire wins. The test for the end must come before the
    // dereference; a longest wire of no length counts as none.
    const auto longest = std::ranges::max_element(wires, {}, &TFilBus::Longueur);
    return longest == wires.end() || (*longest)->HasLongueurNulle() ? nullptr : *longest;
}

std::optional<int> EpaisseurFil_Identique(const Wires& wires)
{
    // With no wire, minimum and maximum would both be 20 and agree, and front() would then read an
    // empty list.
    if (wires.empty() || EpaisseurFil_Min(wires) != EpaisseurFil_Max(wires))
        return std::nullopt;
    return wires.front()->Width;
}

int EpaisseurFil_Min(const Wires& wires)
{
    return wires.empty() ? usualWireWidth : FilDeWidthMini(wires)->Width;
}

int EpaisseurFil_Max(const Wires& wires)
{
    return wires.empty() ? usualWireWidth : std::ranges::max(wires, {}, &TFilBus::Width)->Width;
}

bool CaracFilTousIdentique(const Wires& wires)
{
    // True for an empty list: the predicate, which reads front(), then never runs.
    return std::ranges::all_of(
        wires, [&](const TFilBus* wire) { return wire->IsCaracIdentique(*wires.front()); });
}

bool FilSurMemeFolio(const Wires& wires)
{
    return std::ranges::all_of(
        wires, [&](const TFilBus* wire) { return wire->Folio == wires.front()->Folio; });
}

TPoint PositionOrigine(const Wires& wires)
{
    // The result is the corner of one wire, the highest and then the leftmost, not that of a box
    // round them all: corners (50, 10) and (10, 20) on one folio give (50, 10).
    const auto first = std::ranges::min_element(wires, {}, [](const TFilBus* wire) {
        return std::tuple(wire->Folio, wire->PositionHG().Y, wire->PositionHG().X);
    });
    return first == wires.end() ? TPoint{} : (*first)->PositionHG();
}

} // namespace quimbel
