/*
 * Takes a selection out of a document and pastes it into a cabinet, treating rails and ducts apart
 * because their drawn size depends on a scale. takingFrom stores that scale in FacteurInitial,
 * which take and extentOf then read, so it has to run before them. On pasting, insertCopy replaces
 * a label or rail identifier that is already in use and repoints the symbols that came with the
 * rail.
 */
#include "core/model/cabinet/block/cabinet_block.h"

#include "core/model/symbol/list/symbol_naming.h"

#include <QSet>

namespace quimbel {

namespace {

/// Used neither by the cabinet nor by another rail of the block, so that no pasted symbol is
/// repointed twice.
int freshRailID(const TListRail& cabinet, const TListRail& block)
{
    // Suppose the block has rails 3 and 4 and the cabinet a rail 3. Were the pasted 3 to become 4,
    // the block's own 4 would clash next, and repointing its symbols would carry off those of the
    // first rail as well.
    int id = cabinet.NewID();
    while (block.RailID(id))
        id = cabinet.NewID(id);
    return id;
}

/// The pasted symbols are the last ones of the cabinet.
void repointPastedSymbols(TListSym& symbols, int pasted, int from, int to)
{
    // Symbols before this index were in the cabinet already and stay on their rail, even when its
    // identifier equals `from`.
    for (int index = symbols.size() - pasted; index < symbols.size(); ++index) {
        TVueArmoire::Mounting& mounting = symbols[index].VueArmoire.Rail;
        if (mounting.ID == from)
            mounting.ID = to;
    }
}

/// A label that another rail or duct of the list bears becomes the first free one after it, as
/// pasted symbols take fresh names: two "R01" on one folio could not be told apart.
template <typename Kind>
void freeLabel(const TListObjetAF<Kind>& list, TCustomRG& copy)
{
    // An object without a label keeps none, and is never made to differ from other unlabelled
    // ones.
    if (copy.Champ.Text.isEmpty())
        return;
    QSet<QString> taken;
    taken.reserve(list.size());
    // Labels are compared without regard to case: "r01" counts as taken when the list has "R01".
    for (const Kind& object : list)
        taken.insert(object.Champ.Text.toCaseFolded());
    if (taken.contains(copy.Champ.Text.toCaseFolded()))
        copy.Champ.Text = nextFreeNameAfter(copy.Champ.Text, taken);
}

} // namespace

std::unique_ptr<FolioBlock> TBlockMK::clone() const
{
    return std::make_unique<TBlockMK>(*this);
}

void TBlockMK::Clear()
{
    FolioBlock::Clear();
    SymboleSupport = {};
}

void TBlockMK::DeplacerAvecSymbolesSupport(TPoint move)
{
    Deplacer(move);
    for (TSymboleSupport& support : SymboleSupport) {
        if (!support.Symbole.IsVide())
            support.Symbole.Deplacer(move);
    }
}

void TBlockMK::takingFrom(const FolioDocument& document, const TTaille& area)
{
    const auto* cabinet = dynamic_cast<const TArmoire*>(&document);
    // A document that is not a cabinet has no folio scale, so its factor is 1.
    FacteurInitial = cabinet ? cabinet->EchelleFolio(document.activeFolio()) : 1.0;
    // The document must have an active folio here.
    const T3SymboleSupport& supports = document.FolioActif()->SymboleSupport;
    for (std::size_t slot = 0; slot < supports.size(); ++slot) {
        const TSymbole& symbol = supports[slot].Symbole;
        if (!symbol.IsVide() && symbol.DansRectangle(area.Min(), area.Max()))
            SymboleSupport[slot] = supports[slot];
    }
}

bool TBlockMK::take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
                    const BlockChoice& choice)
{
    // Lists are told apart by address, so `list` must belong to objects_; that match is also what
    // allows the cast to TCustomRG below.
    if (&list != &objects_.ListR && &list != &objects_.ListG)
        return FolioBlock::take(list, object, area, choice);
    if (!static_cast<const TCustomRG&>(object).DansRectangle(area.Min(), area.Max(),
                                                             FacteurInitial))
        return false;
    list.appendCopy(object);
    return true;
}

TTaille TBlockMK::extentOf(const AnyFolioList& list, const TAvecFolio& object) const
{
    if (&list == &objects_.ListR || &list == &objects_.ListG)
        return static_cast<const TCustomRG&>(object).CalculerTaille(FacteurInitial);
    return list.extentOf(object);
}

void TBlockMK::insertCopy(FolioDocument& document, AnyFolioList& list, const TAvecFolio& object,
                          const BlockPaste& paste) const
{
    auto* cabinet = dynamic_cast<TArmoire*>(&document);
    // Here the list is compared with those of the target cabinet, not with those of the block.
    if (cabinet && &list == &cabinet->ListG) {
        TGoulotte copy = static_cast<const TGoulotte&>(object);
        freeLabel(cabinet->ListG, copy);
        list.appendCopy(copy);
        return;
    }
    if (!cabinet || &list != &cabinet->ListR)
        return FolioBlock::insertCopy(document, list, object, paste);
    TRail copy = static_cast<const TRail&>(object);
    freeLabel(cabinet->ListR, copy);
    // The cabinet's list already holds the rails pasted before this one, so they count as used
    // too. A negative identifier is kept as it is and nothing is repointed.
    if (copy.ID >= 0 && cabinet->ListR.RailID(copy.ID)) {
        const int fresh = freshRailID(cabinet->ListR, objects_.ListR);
        // Counts back from the end by the block's number of symbols, so these must have been
        // appended before the rails are pasted.
        repointPastedSymbols(cabinet->ListS, objects_.ListS.size(), copy.ID, fresh);
        copy.ID = fresh;
    }
    list.appendCopy(copy);
}

} // namespace quimbel
