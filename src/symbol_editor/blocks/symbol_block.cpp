/*
 * Takes a part of a symbol as copies, moves and turns it, puts it back and stores it in a file.
 * Creer fills a block from a rectangle and notes the index of each object in the source; Supprimer
 * later relies on those indices, so the symbol's objects must keep their places in between. The
 * helpers walk the eight lists by a common number, which also indexes taken_ and the filter table.
 * A block read from a file has no indices, so Supprimer removes nothing with it.
 */
#include "symbol_editor/blocks/symbol_block.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/line_format/version_section.h"
#include "core/model/symbol/symbol_file.h"

#include <cmath>
#include <unordered_set>

namespace quimbel::plenor {

namespace {

constexpr int quarterTurn = 90;
const QString pointKey = "#PMilieu";

/// Calls `visit(list, index)` on each of the eight drawing lists of a symbol, in file order:
/// outlines, arcs, curves, closed outlines, plain backgrounds, pins, mini drawings, texts.
void forEachList(auto& symbol, const auto& visit)
{
    visit(symbol.LCo, 0);
    visit(symbol.LAr, 1);
    visit(symbol.LCb, 2);
    visit(symbol.LZo, 3);
    visit(symbol.LFs, 4);
    visit(symbol.LBr, 5);
    visit(symbol.LMd, 6);
    visit(symbol.LTe, 7);
}

/// The same for the lists of the same kind in two symbols: `visit(fromList, toList, index)`.
void forEachListPair(auto& from, auto& to, const auto& visit)
{
    visit(from.LCo, to.LCo, 0);
    visit(from.LAr, to.LAr, 1);
    visit(from.LCb, to.LCb, 2);
    visit(from.LZo, to.LZo, 3);
    visit(from.LFs, to.LFs, 4);
    visit(from.LBr, to.LBr, 5);
    visit(from.LMd, to.LMd, 6);
    visit(from.LTe, to.LTe, 7);
}

/// Whether the kind of a list passes the filter; outlines count as inside by both ends.
bool listPasses(int list, const TDetection& filter)
{
    // The order follows the numbers given by forEachList; closed outlines and plain backgrounds
    // share the Zone flag.
    const std::array passes = {filter.Contour,    filter.Arc,  filter.Courbe,
                               filter.Zone,       filter.Zone, filter.Broche_Dessin,
                               filter.MiniDessin, filter.Texte};
    return passes.at(list);
}

template <typename T>
bool isInside(const T& object, TPoint low, TPoint high)
{
    if constexpr (std::is_same_v<T, TContour>)
        return object.ToutDansRectangle(low, high);
    else
        return object.DansRectangle(low, high);
}

/// To a multiple of the step, towards zero.
int towardZero(int coordinate, double step)
{
    // With a step of 50, 130 gives 100 and -130 gives -100, where rounding down would give -150.
    return int(std::nearbyint(step * std::trunc(coordinate / step)));
}

} // namespace

TBlock TBlock::Creer(const TSymbole& symbol, TPoint corner1, TPoint corner2, double snap,
                     const TDetection& filter)
{
    const TTaille box = TailleDeuxPoints(corner1, corner2);
    const TPoint low = box.Min();
    const TPoint high = box.Max();
    TBlock block;
    block.PMilieu = {towardZero((low.X + high.X) / 2, snap),
                     towardZero((low.Y + high.Y) / 2, snap)};
    block.Initial = block.PMilieu;
    forEachListPair(symbol, block.Objets, [&](const auto& list, auto& copies, int kind) {
        if (!listPasses(kind, filter))
            return;
        for (int index = 0; index < int(list.size()); ++index) {
            if (!isInside(list[index], low, high))
                continue;
            block.taken_[kind].push_back(index);
            // An address in the source symbol, not that of the copy. It identifies the object only
            // while the symbol's lists stay in place, whereas the index also fits a copy of the
            // symbol.
            block.originals_.insert(&list[index]);
            copies.push_back(list[index]);
        }
    });
    block.Valide = !block.IsVide();
    return block;
}

void TBlock::Ajouter(TSymbole& symbol) const
{
    forEachListPair(Objets, symbol, [](const auto& copies, auto& list, int) {
        list.insert(list.end(), copies.begin(), copies.end());
    });
}

// Erasing object by object would shift the later indices, hence the single pass. With 1 and 3
// taken out of five, objects 0, 2 and 4 remain.
void TBlock::Supprimer(TSymbole& symbol) const
{
    forEachList(symbol, [&](auto& list, int kind) {
        const std::unordered_set<int> gone(taken_[kind].begin(), taken_[kind].end());
        // Counted outside the predicate and captured by reference, so the count goes on even if
        // the algorithm copies the predicate.
        int index = 0;
        std::erase_if(list, [&](const auto&) { return gone.contains(index++); });
    });
}

// Initial and taken_ stay unchanged, so the distance moved is still PMilieu minus Initial and the
// originals can still be found.
void TBlock::Deplacer(TPoint move)
{
    forEachList(Objets, [&](auto& list, int) {
        for (auto& object : list)
            object.Deplacer(move);
    });
    PMilieu = PMilieu + move;
}

void TBlock::Tourner(TPoint centre)
{
    Tourner(centre, quarterTurn);
}

void TBlock::Tourner(TPoint centre, int angle)
{
    forEachList(Objets, [&](auto& list, int) {
        for (auto& object : list)
            object.Tourner(centre, angle);
    });
    // An outline of zero length carries the reference point through the same call as the objects,
    // so the two stay together.
    TContour turned(PMilieu, PMilieu);
    turned.Tourner(centre, angle);
    PMilieu = turned.A1;
}

bool TBlock::IsVide() const
{
    bool empty = true;
    forEachList(Objets, [&](const auto& list, int) { empty = empty && list.empty(); });
    return empty;
}

TTaille TBlock::CalculerTaille() const
{
    TTaille extent = TTaille::none();
    forEachList(Objets, [&](const auto& list, int) {
        for (const auto& object : list)
            extent = UnionTailles(extent, object.CalculerTaille());
    });
    return extent;
}

void TBlock::Centrer(const TTaille& box)
{
    const TTaille extent = CalculerTaille();
    if (extent.isNone())
        return;
    // Where PMilieu must land for the extent to be centred. With an extent from 20 to 60, PMilieu
    // at 30 and a box from 0 to 100, the target is 0 + 10 + 30 = 40, a shift of 10 that brings the
    // extent to 30 to 70.
    const TPoint target{box.Xmin + (PMilieu.X - extent.Xmin) + (box.width() - extent.width()) / 2,
                        box.Ymin + (PMilieu.Y - extent.Ymin) +
                            (box.height() - extent.height()) / 2};
    Positionner(target);
}

void TBlock::EcrireFichier(const QString& path) const
{
    DocumentWriter writer(documentEncoding());
    writer.rawLine(u"<< Symbole [Bloc] >>");
    writeVersionSection(writer, false);
    writer.section(pointKey, PMilieu);
    writeDrawingSections(writer, Objets);
    writer.end();
    writer.save(path);
}

TBlock readBlockFile(const QString& path)
{
    return readDocumentFile(path, [](const TStringListFile& file) {
        TBlock block;
        if (const Section point = file.root().LireSection(pointKey))
            point.read(block.PMilieu);
        readDrawingSections(file.root(), block.Objets);
        // Neither Initial nor Valide is written by EcrireFichier, so both are set here from what
        // was read, as Creer does.
        block.Initial = block.PMilieu;
        block.Valide = !block.IsVide();
        return block;
    });
}

} // namespace quimbel::plenor
