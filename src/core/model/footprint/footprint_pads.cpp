/*
 * Finds pads in a footprint, checks them for faults or duplicates, and applies changes to all or
 * some of them. Searches go through one helper that returns a pointer into the footprint's own pad
 * list, or null. Changes run over that list in place, with a choice that filters pads by number
 * where one is given. Functions here that set the pads' faces finish by deducing the placement
 * side again, since it depends on them.
 */
#include "core/model/footprint/footprint_pads.h"

#include "core/foundation/error.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/text/translate.h"
#include "core/model/footprint/footprint.h"

namespace quimbel {

namespace {

// The result points into `LPa`, so it must not be kept across a call that adds or removes pads.
const TPastille* firstPad(const TComposant& footprint, auto&& wanted)
{
    const auto found = std::ranges::find_if(footprint.LPa, wanted);
    return found == footprint.LPa.end() ? nullptr : &*found;
}

/// The numbers of the first two pads that have that member in common.
std::optional<std::pair<int, int>> twinPads(const TComposant& footprint, auto member)
{
    // Pads are told apart by address, so one never matches itself, even though its own value is
    // equal. Numbers 1, 2, 3, 2 give the pair 2 and 2; without a match the whole list is compared
    // with itself.
    for (const TPastille& pad : footprint.LPa) {
        if (const TPastille* twin = firstPad(footprint, [&](const TPastille& other) {
                return &other != &pad && other.*member == pad.*member;
            }))
            return std::pair(pad.Numero, twin->Numero);
    }
    return std::nullopt;
}

// `model` is a copy, because the caller may pass a pad of this same list, which would otherwise
// change during the loop.
void assignToPads(TComposant& footprint, PadChoice choice, const TPastille model,
                  void (TPastille::*assign)(const TPastille&))
{
    for (TPastille& pad : footprint.LPa) {
        // An out-of-bounds range throws at the first pad, before any is changed; a footprint
        // without pads never gets that far.
        if (choice.takes(pad))
            (pad.*assign)(model);
    }
}

} // namespace

const TPastille* PastilleExiste(const TComposant& footprint, int number)
{
    return firstPad(footprint, [=](const TPastille& pad) { return pad.Numero == number; });
}

const TPastille* PastilleAuPoint(const TComposant& footprint, TPoint point)
{
    return firstPad(footprint, [=](const TPastille& pad) { return pad.Pos == point; });
}

const TPastille* PastilleProche(const TComposant& footprint, TPoint point)
{
    constexpr double reach = 127;
    const TPastille* nearest = LaPlusProche(footprint.LPa, point);
    // The reach is 1.27 mm and excluded: a pad exactly 127 away gives null.
    return nearest && DistancePoints(point, nearest->Pos) < reach ? nearest : nullptr;
}

const TPastille* PointProche(const TComposant& footprint, TPoint point, int trackWidth, TFace face)
{
    return firstPad(footprint, [=](const TPastille& pad) {
        return pad.IsSurFace(face) && pad.PointProche(point, trackWidth, face);
    });
}

int NbPastilleSurFace(const TComposant& footprint, TFace face)
{
    return int(std::ranges::count_if(footprint.LPa,
                                     [=](const TPastille& pad) { return pad.IsSurFace(face); }));
}

int PbGerberMacro(const TComposant& footprint, TFace face)
{
    return int(std::ranges::count_if(
        footprint.LPa, [=](const TPastille& pad) { return pad.PbGerberMacro(face); }));
}

bool PastilleDimValide(const TComposant& footprint, int* number)
{
    const TPastille* faulty = firstPad(footprint, std::not_fn(&TPastille::DimValide));
    // `number` is left untouched when all pads are valid, and may be null.
    if (faulty && number)
        *number = faulty->Numero;
    return !faulty;
}

std::optional<int> PastilleMemeNumero(const TComposant& footprint)
{
    const auto twins = twinPads(footprint, &TPastille::Numero);
    return twins ? std::optional(twins->first) : std::nullopt;
}

std::optional<std::pair<int, int>> PastilleMemePosition(const TComposant& footprint)
{
    return twinPads(footprint, &TPastille::Pos);
}

bool IsPastilleUser(const TComposant& footprint)
{
    constexpr std::size_t sides = 4;
    const TListContour& outline = footprint.LCo;
    bool closed = footprint.LPa.size() == 1 && footprint.LZo.empty() && outline.size() == sides;
    // The count is checked first, so the indexing stays in bounds. Each segment must end exactly
    // where the next one starts, and the modulo joins the last to the first. Four sides stored out
    // of order, or one drawn backwards, do not count as closed.
    for (std::size_t side = 0; closed && side < sides; ++side)
        closed = outline[side].A2 == outline[(side + 1) % sides].A1;
    return closed;
}

void AffecterNumeroReseau(TComposant& footprint, int net)
{
    for (TPastille& pad : footprint.LPa)
        pad.Reseau = net;
}

void SupprimerPastilleNonCMS(TComposant& footprint)
{
    std::erase_if(footprint.LPa, std::mem_fn(&TPastille::TrouAPercer));
}

void ModifierFace(TComposant& footprint, TSetFace faces)
{
    for (TPastille& pad : footprint.LPa)
        pad.Face = faces;
    footprint.SetDiversFace();
}

void ForcerFace(TComposant& footprint, TFace face)
{
    for (TPastille& pad : footprint.LPa) {
        if (pad.IsCMS())
            pad.Face = {face};
    }
    footprint.SetDiversFace();
}

void InverserFace(TComposant& footprint)
{
    std::ranges::for_each(footprint.LPa, &TPastille::InverserFace);
    footprint.SetDiversFace();
}

bool PadChoice::takes(const TPastille& pad) const
{
    constexpr int largestInRange = 255;
    // A single pad is matched on `Min` alone, and `Max` is ignored. Only a range goes on to the
    // limit check.
    if (kind != TSetPastille::spInt)
        return kind == TSetPastille::spToute || pad.Numero == Min;
    if (std::max(Min, Max) > largestInRange)
        throw Error(tr("Numéro de pastille hors limites."));
    // Both ends are included: 3 to 5 takes pads 3, 4 and 5. A `Min` above `Max` takes none.
    return pad.Numero >= Min && pad.Numero <= Max;
}

void ModifierPastilleForme(TComposant& footprint, const TPastille& model, PadChoice choice)
{
    assignToPads(footprint, choice, model, &TPastille::AssignForme);
}

void ModifierPastilleGerber(TComposant& footprint, const TPastille& model, PadChoice choice)
{
    assignToPads(footprint, choice, model, &TPastille::AssignGerber);
}

void ModifierPastilleMetal(TComposant& footprint, const TPastille& model, PadChoice choice)
{
    assignToPads(footprint, choice, model, &TPastille::AssignMetal);
}

void ModifierPastilleFace(TComposant& footprint, const TPastille& model, PadChoice choice,
                          bool removeHoles)
{
    for (TPastille& pad : footprint.LPa) {
        if (!choice.takes(pad))
            continue;
        pad.Face = model.Face;
        if (removeHoles)
            pad.DimTP = {};
    }
    footprint.SetDiversFace();
}

void ModifierPastilleForme(TComposant& footprint, PadSizes sizes, const TDimPastille& size,
                           const std::optional<TDimPastille>& only)
{
    // Each of the three sizes of a pad is compared and replaced on its own, so one pad may have
    // its hole changed and its copper kept. Without `only`, being chosen is enough.
    const auto replace = [&](bool chosen, TDimPastille& present) {
        const bool alike = !only || (present.Forme == only->Forme && present.L == only->L &&
                                     present.height() == only->height());
        if (chosen && alike)
            present = size;
    };
    for (TPastille& pad : footprint.LPa) {
        replace(sizes.copperSide, pad.DimCu);
        replace(sizes.componentSide, pad.DimCo);
        replace(sizes.hole, pad.DimTP);
        // Runs for each pad, even one whose sizes were all kept.
        pad.SynchroniserDimension();
    }
}

void ModifierPastilleTaille(TComposant& footprint, const TOptionModifPastille& option)
{
    // Leaves before the hole step too, so `ForcerDTPZero` has no effect on an excluded footprint.
    if (footprint.IsTraversee() && option.Exclure[0])
        return;
    for (TPastille& pad : footprint.LPa)
        pad.ModifierTaille(option);
    if (option.ForcerDTPZero)
        ModifierDimTP(footprint, 0);
}

void ModifierPastilleFormeExcentre(TComposant& footprint)
{
    // New pads are gathered apart, since inserting into `LPa` while looping over it would break
    // the iteration. They go to the end, which keeps the existing order.
    TListPas added;
    for (TPastille& pad : footprint.LPa)
        std::ranges::copy(pad.ModifierExcentre(), std::back_inserter(added));
    footprint.LPa.insert(footprint.LPa.end(), added.begin(), added.end());
}

void ModifierDimTP(TComposant& footprint, const TDimPastille& hole)
{
    // The whole size is replaced, shape included, whereas the overload with a diameter sets only
    // the two lengths and keeps the shape.
    for (TPastille& pad : footprint.LPa)
        pad.DimTP = hole;
}

void ModifierDimTP(TComposant& footprint, int diameter)
{
    for (TPastille& pad : footprint.LPa)
        pad.DimTP.L = pad.DimTP.H = diameter;
}

} // namespace quimbel
