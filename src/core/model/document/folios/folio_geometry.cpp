/*
 * Measures, moves, scales and turns the objects drawn on folios. Measuring gathers the extents
 * from each list of the document, and the changes go through changeOnFolio, which is told the
 * folio concerned because an object can have a second one. Positionner, Centrer and the grid
 * alignment all come down to one move by Deplacer.
 */
#include "core/model/document/folios/folio_geometry.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/model/document/folio_document.h"
#include "core/model/symbol/operations/fields.h"

namespace quimbel {

namespace {

void changeActiveFolio(FolioDocument& document, const std::function<void(TVisible&)>& change,
                       const AnyFolioList* except = nullptr)
{
    const int folio = document.activeFolio();
    for (AnyFolioList* list : document.folioLists()) {
        if (list == except)
            continue;
        for (TAvecFolio* object : list->objectsOn(folio))
            document.changeOnFolio(*object, folio, change);
    }
}

} // namespace

TTaille folioExtent(const FolioDocument& document, int folio)
{
    TTaille box = TTaille::none();
    for (const AnyFolioList* list : document.folioLists()) {
        for (const TAvecFolio* object : list->objectsOn(folio))
            box = UnionTailles(box, document.extentOnFolio(*list, *object, folio));
    }
    return box;
}

std::optional<TTaille> CalculerTaille(const FolioDocument& document)
{
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    const TTaille box = folioExtent(document, document.activeFolio());
    // The frame starts at 0 and ends at half the largest int, so a box that goes below 0 or past
    // that limit gives nothing.
    return TailleDansCadre(box, {0, 0, limit, limit}) ? std::optional(box) : std::nullopt;
}

void Deplacer(FolioDocument& document, TPoint move)
{
    changeActiveFolio(document, [&](TVisible& object) { object.Deplacer(move); });
}

void Positionner(FolioDocument& document, TPoint origin)
{
    // The move is the distance from the old origin, so it must come before the origin is replaced:
    // from (10, 10) to (30, 15) the objects move by (20, 5).
    Deplacer(document, origin - document.settings().Origine);
    document.settings().Origine = origin;
}

void Centrer(FolioDocument& document, const TTaille& frame)
{
    const TTaille box = folioExtent(document, document.activeFolio());
    // Taking the middle of the objects as origin first makes Positionner move by the gap between
    // the two middles. A box centred on (50, 50) in a frame centred on (100, 80) moves by (50,
    // 30).
    if (!box.isNone())
        document.settings().Origine = MilieuDeuxPoints(box.Min(), box.Max());
    Positionner(document, MilieuDeuxPoints(frame.Min(), frame.Max()));
}

void AlignerSurGrille(FolioDocument& document, const TDessinDsT& reference, double step)
{
    TPoint onGrid = reference.A1;
    ArrondirPointAuPas(onGrid, step);
    // The distance is worked out before anything moves, and the whole folio shifts by it, so
    // objects keep their places relative to each other.
    Deplacer(document, onGrid - reference.A1);
}

bool AlignerSurGrille(FolioDocument& document, double step)
{
    const TDessinDsT* longest =
        PlusLongHorizontal(document.ListDst.onFolio(document.activeFolio()));
    if (longest)
        AlignerSurGrille(document, *longest, step);
    return longest != nullptr;
}

void Agrandir(FolioDocument& document, bool Plus)
{
    const auto scale = [&](TVisible& object) { object.Agrandir(2.0, Plus, TDirHV::dirHV); };
    changeActiveFolio(document, scale, &document.ListLo);
}

void Tourner(FolioDocument& document, TPoint centre, int degrees)
{
    const auto turn = [&](TVisible& object) { object.Tourner(centre, degrees); };
    for (AnyFolioList* list : document.folioLists()) {
        for (TAvecFolio* object : list->objects()) {
            document.changeOnFolio(*object, object->Folio, turn);
            // An object on two folios is turned once for each. Without the test, one whose two
            // folios are the same would turn twice.
            if (object->secondFolio() != object->Folio)
                document.changeOnFolio(*object, object->secondFolio(), turn);
        }
    }
    for (TSymbole& symbol : document.ListS)
        PlacerChampSousChamp1(symbol, false);
}

} // namespace quimbel
