/*
 * Copies objects out of a folio document, moves or turns the copies, and gives them back as
 * replacements or additions, or deletes what was taken. Creer fills the block's lists and records
 * the address of each source object in originals_; replaceOriginals and Supprimer later match
 * those addresses against the document, while Ajouter needs only the copies. listsAround, allLists
 * and originals_ must keep the same order, since one index names the same kind of object in all
 * three. Subclasses can adapt the single steps through the virtual methods called here.
 */
#include "core/model/document/block/folio_block.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/compare.h"
#include "core/model/document/position_text.h"
#include "core/model/folio/frame_marks.h"
#include "core/model/schematic/symbols/symbol_removal.h"
#include "core/model/symbol/list/symbol_copies.h"

namespace quimbel {

namespace {

constexpr int handleGridStep = 400;
constexpr int quarterTurn = 90;

/// The lists that a block is taken from or given to, in the order of its own.
auto listsAround(auto& document, int folioIndex)
{
    auto& folio = document.folio(folioIndex);
    auto lists = document.folioLists();
    // The title block's lists must follow the document's in the order that allLists uses, or
    // copies would be paired with the wrong list.
    lists.insert(lists.end(), {&folio.LCartoucheLog, &folio.LCartoucheTex, &folio.LCartoucheDst});
    return lists;
}

T1VerrouFolio lockAgainst(TFutureActionBlock action, const TVerrouFolio& locks)
{
    switch (action) {
    case TFutureActionBlock::fabDeplacer:
        return locks.Deplacer;
    case TFutureActionBlock::fabSupprimer:
        return locks.Supprimer;
    case TFutureActionBlock::fabCopier:
        return locks.Copier;
    case TFutureActionBlock::fabAutre:
        // No lock belongs to this action, so the caller gets a default T1VerrouFolio.
        break;
    }
    return {};
}

/// The objects of a folio by address, to tell which of a block's originals are still there.
std::unordered_map<const TAvecFolio*, TAvecFolio*> presentObjects(AnyFolioList& list, int folio)
{
    // The key is const to match the addresses in originals_; the value is not, so that the caller
    // can assign to the object.
    std::unordered_map<const TAvecFolio*, TAvecFolio*> present;
    for (TAvecFolio* object : list.objectsOn(folio))
        present.emplace(object, object);
    return present;
}

} // namespace

// When turnAbout is set, move is ignored.
void FolioBlock::Motion::apply(TVisible& object) const
{
    if (turnAbout)
        object.Tourner(*turnAbout, quarterTurn);
    else
        object.Deplacer(move);
}

void FolioBlock::Motion::apply(TPoint& point) const
{
    if (turnAbout)
        TournerPoint(point, *turnAbout, quarterTurn);
    else
        point += move;
}

const FolioDocument& FolioBlock::contents() const
{
    // Borrows the one virtual contents() and hands its result on as const, so that a subclass
    // overrides a single method.
    return const_cast<FolioBlock*>(this)->contents();
}

std::vector<AnyFolioList*> FolioBlock::allLists()
{
    std::vector<AnyFolioList*> lists = contents().folioLists();
    // The two frame lists stay last because listsAround has no counterpart for them: a loop over
    // its size stops before reaching them.
    lists.insert(lists.end(), {&LCartLog, &LCartTex, &LCartDst, &LCadreTex, &LCadreDst});
    return lists;
}

std::vector<const AnyFolioList*> FolioBlock::allLists() const
{
    const auto lists = const_cast<FolioBlock*>(this)->allLists();
    return {lists.begin(), lists.end()};
}

bool FolioBlock::Creer(const FolioDocument& document, TPoint corner1, TPoint corner2,
                       const BlockChoice& choice)
{
    Clear();
    const TTaille area = TailleDeuxPoints(corner1, corner2);
    PMilieu = MilieuDeuxPoints(corner1, corner2);
    ArrondirPointAuPas(PMilieu, handleGridStep);
    // Copied after the rounding, so that Initial and PMilieu are equal until a motion changes
    // PMilieu.
    Initial = PMilieu;
    // sourceFolio_ keeps this value when ChangerDeFolio changes Folio, so that the originals can
    // still be found.
    sourceFolio_ = Folio = document.activeFolio();
    const TFolio* folio = document.FolioActif();
    if (!folio)
        return false;
    takingFrom(document, area);

    const T1VerrouFolio lock = lockAgainst(choice.action, folio->Verrou);
    const auto sources = listsAround(document, Folio);
    const auto own = allLists();
    // One entry for each source list, even a locked one, so that an index keeps its meaning in
    // replaceOriginals.
    originals_.resize(sources.size());
    for (std::size_t kind = 0; kind < sources.size(); ++kind) {
        // Locks bear on the title block's lists alone. With Dessin set and Texte not, its texts
        // are still taken but its LCartLog and LCartDst objects are not.
        const bool isPicture = own[kind] == &LCartLog || own[kind] == &LCartDst;
        if ((isPicture && lock.Dessin) || (own[kind] == &LCartTex && lock.Texte))
            continue;
        for (const TAvecFolio* object : sources[kind]->objectsOn(Folio)) {
            // An address is recorded only when a copy was appended, so entry n of originals_[kind]
            // is the source of object n of own[kind]. An override of take must return true exactly
            // when it appends one copy.
            if (take(*own[kind], *object, area, choice))
                originals_[kind].push_back(object);
        }
    }
    // Frame marks get no entry in originals_, yet they count for IsVide: a block of frame marks
    // alone gives true.
    if (choice.GarderCadre)
        takeFrameMarks(*folio, area);
    return !IsVide();
}

bool FolioBlock::take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
                      const BlockChoice&)
{
    // The list's address stands for the type of the object: only those bound for ListT or ListZt
    // are cast to TCustomTexte and asked whether they show.
    const bool mayBeHidden = &list == &contents().ListT || &list == &contents().ListZt;
    if (mayBeHidden && !static_cast<const TCustomTexte&>(object).IsVisibleEcran())
        return false;
    if (!object.DansRectangle(area.Min(), area.Max()))
        return false;
    list.appendCopy(object);
    return true;
}

void FolioBlock::takeFrameMarks(const TFolio& folio, const TTaille& area)
{
    const FrameMarks marks = frameMarks(folio);
    for (const TDessinDsT& line : marks.LDst) {
        // A frame line can cross the selection without lying within it, so horizontal and vertical
        // lines that cut the rectangle are taken too.
        if (line.DansRectangle(area.Min(), area.Max()) ||
            line.IsLigneHoriEtCoupeRectangle(area.Min(), area.Max()) ||
            line.IsLigneVertiEtCoupeRectangle(area.Min(), area.Max()))
            LCadreDst.push_back(line);
    }
    for (const TTexte& label : marks.LTex) {
        if (label.DansRectangle(area.Min(), area.Max()))
            LCadreTex.push_back(label);
    }
}

// Folio, sourceFolio_ and the handle keep their values; only the lists and the recorded addresses
// are emptied.
void FolioBlock::Clear()
{
    for (AnyFolioList* list : allLists())
        list->removeObjects([](const TAvecFolio&) { return true; });
    originals_.clear();
}

bool FolioBlock::IsVide() const
{
    return std::ranges::all_of(allLists(),
                               [](const AnyFolioList* list) { return list->objects().empty(); });
}

bool FolioBlock::ChercherTexte(const QString& text, bool ignoreCase) const
{
    // Looks at ListT alone, and at the first entry of each Text.
    return std::ranges::any_of(contents().ListT, [&](const TTexte& candidate) {
        return TextesEgaux(candidate.Text[0], text, ignoreCase);
    });
}

QSet<const TVisible*> FolioBlock::originals() const
{
    QSet<const TVisible*> taken;
    for (const auto& objects : originals_)
        taken.unite({objects.begin(), objects.end()});
    return taken;
}

void FolioBlock::detach()
{
    for (TSymbole& symbol : contents().ListS)
        symbol.InitRefC_SupLien();
    // From here on replaceOriginals and Supprimer have no address to match, while Ajouter still
    // works from the copies.
    originals_.clear();
}

TTaille FolioBlock::CalculerTaille() const
{
    TTaille box = TTaille::none();
    for (const AnyFolioList* list : allLists()) {
        for (const TAvecFolio* object : list->objects())
            box = UnionTailles(box, extentOf(*list, *object));
    }
    return box;
}

TTaille FolioBlock::extentOf(const AnyFolioList& list, const TAvecFolio& object) const
{
    return list.extentOf(object);
}

void FolioBlock::Deplacer(TPoint move)
{
    apply({.turnAbout = {}, .move = move});
}

void FolioBlock::Centrer(const TTaille& frame)
{
    // An empty block has no extent to centre, so it stays where it is.
    if (const TTaille box = CalculerTaille(); !box.isNone())
        Deplacer(centringMove(box, frame));
}

void FolioBlock::Tourner(TPoint centre)
{
    apply({.turnAbout = centre, .move = {}});
}

void FolioBlock::apply(const Motion& motion)
{
    for (AnyFolioList* list : allLists()) {
        // Counted afresh for each list, as moveObject expects a place within the object's own
        // list.
        int index = 0;
        for (TAvecFolio* object : list->objects())
            moveObject(*object, index++, motion);
    }
    // The handle follows its objects, as Positionner computes the next move from it. Initial stays
    // behind.
    motion.apply(PMilieu);
}

void FolioBlock::moveObject(TAvecFolio& object, int, const Motion& motion)
{
    motion.apply(object);
}

void FolioBlock::ChangerDeFolio(int folio)
{
    for (AnyFolioList* list : allLists()) {
        for (TAvecFolio* object : list->objects())
            setFolioOf(*object, folio);
        // The objects' folios changed without the list being told, so it must reindex before its
        // objects are sought by folio.
        list->reindex();
    }
    Folio = folio;
}

void FolioBlock::setFolioOf(TAvecFolio& object, int folio)
{
    // Changes only the references to the object's own folio: an object on folio 2 that also holds
    // 5, sent to 7, then holds 7 and 5. The old folio is copied first because the object's Folio
    // may change during the call.
    object.remapFolios([&, own = object.Folio](int held) { return held == own ? folio : held; });
}

// The first object of the first list that has one speaks for the whole block; an empty block gets
// folio 0.
void FolioBlock::adoptFolioOfContents()
{
    Folio = 0;
    for (const AnyFolioList* list : allLists()) {
        if (const auto objects = list->objects(); !objects.empty()) {
            Folio = objects.front()->Folio;
            return;
        }
    }
}

void FolioBlock::Ajouter(FolioDocument& document, const BlockPaste& paste) const
{
    const auto targets = listsAround(document, Folio);
    const auto own = allLists();
    // Symbols are copied as a whole list by Dupliquer, so the loop skips theirs; otherwise they
    // would be inserted twice.
    Dupliquer(contents().ListS, document.ListS, paste.ExclureRefC);
    for (std::size_t kind = 0; kind < targets.size(); ++kind) {
        if (targets[kind] == &document.ListS)
            continue;
        for (const TAvecFolio* object : own[kind]->objects())
            insertCopy(document, *targets[kind], *object, paste);
    }
    ActualiserPositionObjet(document);
}

void FolioBlock::insertCopy(FolioDocument&, AnyFolioList& list, const TAvecFolio& object,
                            const BlockPaste&) const
{
    list.appendCopy(object);
}

void FolioBlock::replaceOriginals(FolioDocument& document) const
{
    const auto sources = listsAround(document, sourceFolio_);
    const auto targets = listsAround(document, Folio);
    const auto own = allLists();
    for (std::size_t kind = 0; kind < originals_.size(); ++kind) {
        const auto present = presentObjects(*sources[kind], sourceFolio_);
        const auto copies = own[kind]->objects();
        for (std::size_t index = 0; index < originals_[kind].size(); ++index) {
            const auto original = present.find(originals_[kind][index]);
            // An original deleted since it was taken is skipped, and its copy is not put back.
            if (original == present.end())
                continue;
            // The document's own lists are the same on both sides, so the original is overwritten
            // in place. The title block's lists differ once Folio has changed; the copy then joins
            // the new one and the original leaves the old.
            if (sources[kind] == targets[kind]) {
                sources[kind]->assign(*original->second, *copies.at(index));
                continue;
            }
            // Each folio has a title block of its own.
            targets[kind]->appendCopy(*copies.at(index));
            sources[kind]->removeObjects(
                [&](const TAvecFolio& object) { return &object == original->first; });
        }
    }
    ActualiserPositionObjet(document);
}

bool FolioBlock::Supprimer(FolioDocument& document) const
{
    const QSet<const TVisible*> taken = originals();
    const auto wasTaken = [&](const TAvecFolio& object) { return taken.contains(&object); };

    const auto sources = listsAround(document, sourceFolio_);
    // Symbols go first because their removal can be refused, and at that point no other list has
    // been touched.
    if (!removeSymbols(document, document.ListS.select(wasTaken), TActionDlg134::SupBloc))
        return false;
    for (AnyFolioList* list : sources)
        list->removeObjects(wasTaken);
    return true;
}

} // namespace quimbel
