/*
 * Gathers the parts of a schematic that fall in a selected area, then moves them and pastes them
 * into a document. While gathering, it records which wires and cable entries have a single end
 * inside, by their index in `ListF` and `ListE`. Moving relies on those indexes, so the two lists
 * must keep their order until `Clear`. Folio references are handled side by side, according to
 * `DepR1` and `DepR2`.
 */
#include "core/model/schematic/block/schematic_block.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/schematic/reference_side.h"
#include "core/model/wiring/numbering/number_selection.h"

namespace quimbel {

namespace {

bool sideFollowsBlock(const TRenvoiFolio& reference, int side)
{
    return side == 1 ? reference.DepR1 : reference.DepR2;
}

} // namespace

std::unique_ptr<FolioBlock> TBlock::clone() const
{
    return std::make_unique<TBlock>(*this);
}

void TBlock::Clear()
{
    FolioBlock::Clear();
    // These indexes would otherwise point at whatever objects fill the lists next.
    stretchedWires_.clear();
    stretchedEntries_.clear();
    AAjouterParenthese = false;
}

void TBlock::AjouterParenthese()
{
    // The flag is raised as it is tested, so a second call does nothing until `Clear`. The
    // qualified name reaches the free function, which this member hides.
    if (!std::exchange(AAjouterParenthese, true))
        quimbel::AjouterParenthese(objects_.ListN.select([](const TNumero&) { return true; }));
}

bool TBlock::take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
                  const BlockChoice& choice)
{
    if (const auto* wire = dynamic_cast<const TFilBus*>(&object))
        return takeWire(*wire, area, choice.GarderExt);
    if (const auto* entry = dynamic_cast<const TEntreCable*>(&object))
        return takeEntry(*entry, area, choice.GarderExt);
    if (const auto* original = dynamic_cast<const TRenvoiFolio*>(&object)) {
        // The original is const, so the sides are grabbed on a copy, and that copy is what the
        // block keeps.
        TRenvoiFolio reference = *original;
        const bool inside = reference.grabSidesIn(Folio, area.Min(), area.Max());
        if (inside)
            objects_.ListR.push_back(std::move(reference));
        return inside;
    }
    return FolioBlock::take(list, object, area, choice);
}

// A point outside the area still counts when it lies on a pin of a symbol already in the block.
// `ListS` must therefore be filled before wires and entries are taken, or those ends are missed.
bool TBlock::holdsPoint(TPoint point, const TTaille& area) const
{
    return PointDansCadre(point, area) || objects_.ListS.PointSurBroche(point);
}

bool TBlock::takeWire(TFilBus wire, const TTaille& area, bool stretch)
{
    const bool first = holdsPoint(wire.A1, area);
    const bool second = holdsPoint(wire.A2, area);
    // When stretching, one end inside is enough; otherwise both are needed.
    if (stretch ? !first && !second : !first || !second)
        return false;
    // Done before the wire is added, while the size of the list is still the index it will get.
    if (first != second)
        stretchedWires_.insert(objects_.ListF.size());
    // Only `A2` of a stretched wire moves, so the end inside must be `A2`. If only `A1` was
    // inside, the ends are exchanged.
    if (!second)
        wire.Permuter();
    objects_.ListF.push_back(std::move(wire));
    return true;
}

bool TBlock::takeEntry(const TEntreCable& entry, const TTaille& area, bool stretch)
{
    const int endsInside = int{holdsPoint(entry.A1, area)} + int{holdsPoint(entry.A2, area)};
    if (endsInside < (stretch ? 1 : 2))
        return false;
    // As for wires, the size is read before the entry is added.
    if (endsInside == 1)
        stretchedEntries_.insert(objects_.ListE.size());
    objects_.ListE.push_back(entry);
    return true;
}

// `index` must be the object's place in its own list, as it was when taken. Stretched objects are
// tested first, since the last branch would move them whole.
void TBlock::moveObject(TAvecFolio& object, int index, const Motion& motion)
{
    auto* wire = dynamic_cast<TFilBus*>(&object);
    auto* entry = dynamic_cast<TEntreCable*>(&object);
    if (wire && stretchedWires_.contains(index)) {
        motion.apply(wire->A2);
    } else if (entry && stretchedEntries_.contains(index)) {
        if (motion.turnAbout)
            motion.apply(entry->A1);
        else
            entry->DeplacerA1(motion.move);
    } else if (auto* reference = dynamic_cast<TRenvoiFolio*>(&object)) {
        // A side that does not follow the block keeps its place, so the reference still points
        // where it did.
        for (const int side : {1, 2}) {
            if (sideFollowsBlock(*reference, side))
                changeSide(*reference, side, [&](TVisible& part) { motion.apply(part); });
        }
    } else {
        motion.apply(object);
    }
}

void TBlock::setFolioOf(TAvecFolio& object, int folio)
{
    auto* reference = dynamic_cast<TRenvoiFolio*>(&object);
    if (!reference)
        return FolioBlock::setFolioOf(object, folio);
    // The side left outside keeps its own folio; setting both would lose the link to it.
    for (const int side : {1, 2}) {
        if (sideFollowsBlock(*reference, side))
            reference->folioOf(side) = folio;
    }
}

TTaille TBlock::extentOf(const AnyFolioList& list, const TAvecFolio& object) const
{
    // The two sides of a reference may be on different folios, so only what lies on the block's
    // folio is measured.
    if (&list == &objects_.ListR)
        return objects_.extentOnFolio(list, object, Folio);
    return list.extentOf(object);
}

void TBlock::insertCopy(FolioDocument& document, AnyFolioList& list, const TAvecFolio& object,
                        const BlockPaste& paste) const
{
    if (paste.ExclureRenvoiF && document.holdsFolioReferences(list))
        return;
    // The far side of a reference may be on a folio that this document does not have.
    list.appendCopy(object).remapFolios(
        [&](int folio) { return document.FolioValide(folio) ? folio : Folio; });
}

} // namespace quimbel
