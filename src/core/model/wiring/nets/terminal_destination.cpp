/*
 * Picks, among the pins reached from one terminal, the one to report as its destination, with a
 * text that says why. The pins are first filtered by the side asked for; a single survivor is
 * taken as it is. Among several, the choice falls through a fixed ladder: the right side of the
 * terminal on its own folio, then any pin of that folio if no other folio offers one, then the
 * pins of other folios, by priority. The chosen pin may at last be exchanged for pin 1 of the same
 * symbol.
 */
#include "core/model/wiring/nets/terminal_destination.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

// Takes a copy and keeps the order, on which the "first pin" choices below depend.
TListSymBro pinsWhere(TListSymBro pins, auto wanted)
{
    std::erase_if(pins, std::not_fn(wanted));
    return pins;
}

// The list must not be empty. Distance runs between the centres of the symbols, not to the pin,
// and the first of equals wins.
const TSymBro& LaPlusProche(const TListSymBro& pins, const TSymbole& terminal)
{
    return *std::ranges::min_element(pins, {}, [centre = terminal.Centre()](const TSymBro& pin) {
        return DistancePoints(pin.SAu->Centre(), centre);
    });
}

/// The plate lies above a vertical terminal and left of a horizontal one.
Destination destinationOnItsSide(const TListSymBro& local, const TSymbole& terminal, bool inside)
{
    // A terminal with neither orientation has no sides: the empty result sends the caller on to
    // its next rule.
    const bool vertical = terminal.IsBorneV();
    if (!vertical && !terminal.IsBorneH())
        return {};
    const TListSymBro side = pinsWhere(local, [&](const TSymBro& pin) {
        const TPoint offset = pin.SAu->Centre() - terminal.Centre();
        const int along = vertical ? offset.Y : offset.X;
        // With a vertical terminal centred at Y 100, a symbol centred at Y 80 gives -20 and counts
        // as inside. An offset of 0 belongs to neither side.
        return inside ? along < 0 : along > 0;
    });
    if (side.empty())
        return {};

    // The first priority pin in list order wins, even when another is nearer; distance decides
    // only when there is none.
    const auto priority = std::ranges::find_if(side, &TSymBro::IsPrioritaire);
    const TSymBro& pin = priority != side.end() ? *priority : LaPlusProche(side, terminal);
    if (vertical) {
        return {pin, inside ? tr("Int. platine: La plus proche dessus (prioritaire)")
                            : tr("Ext. platine: La plus proche dessous (prioritaire)")};
    }
    return {pin, inside ? tr("Int. platine: La plus proche à gauche (prioritaire)")
                        : tr("Ext. platine: La plus proche à droite (prioritaire)")};
}

void warnOfRivalPriorities(const FolioDocument& document, const TListSymBro& pins,
                           const LinkedText& linked)
{
    Journal& out = journal();
    JournalAvertissement(true, {tr("Un potentiel comporte plusieurs bornes de type \"Reliée "
                                   "prioritairement à la borne\"."),
                                tr("Cette priorité définie est donc ignorée.")});
    out.LigneVide();
    out.Texte(tr("Borne concernée: %1").arg(TexteInfo_Symbole(document, *pins.front().SBo, 9)),
              clBlack, fsBold);
    out.Texte(tr("Liste des broches 'Reliée prioritairement à la borne' reliées à cette borne: "));
    for (const TSymBro& pin : pinsWhere(pins, &TSymBro::IsPrioritaire))
        out.Texte(pin.TexteInfo(document, {}, linked));
}

Destination destinationAmongSeveral(const FolioDocument& document, const TListSymBro& pins,
                                    bool inside, const LinkedText& linked)
{
    // Both filters need a starting terminal, so each pin returned from this function has a
    // non-null `SBo`.
    const TListSymBro local = pinsWhere(pins, &TSymBro::BrochePossibleSurMemeFolio);
    const TListSymBro remote = pinsWhere(pins, &TSymBro::BrochePossibleSurAutreFolio);
    if (local.empty() && remote.empty())
        return {std::nullopt, tr("Aucune broche trouvée")};

    // The pins are taken to come all from the same terminal, so the first one can speak for them.
    // The return above rules out an empty list.
    const TSymbole& terminal = *pins.front().SBo;
    if (Destination found = destinationOnItsSide(local, terminal, inside); found.pin)
        return found;
    // Reached when no local pin lies on the side asked for: the nearest is then taken from either
    // side.
    if (remote.empty())
        return {LaPlusProche(local, terminal), tr("La plus proche")};
    if (remote.size() == 1)
        return {remote.front(), tr("Seule broche sur un autre folio")};

    const TListSymBro priority = pinsWhere(remote, &TSymBro::IsPrioritaire);
    if (priority.empty())
        return {remote.front(), tr("1ère broche sur un autre folio")};
    if (priority.size() == 1)
        return {priority.front(), tr("Seule broche prioritaire sur un autre folio")};
    // Several pins claim priority, so the claim cannot settle the choice; the user is told and
    // list order decides.
    warnOfRivalPriorities(document, pins, linked);
    return {priority.front(), tr("1ère broche prioritaire sur un autre folio")};
}

void passThroughTerminal(TSymBro& pin, const DestinationQuery& query)
{
    // Applies inside the plate only, to pin "2" of a terminal reached from another one that the
    // filter does not place outside. The pin stays as it is if the symbol has no pin "1".
    if (!query.passThrough || !query.IntPlatine || !pin.SBo || !pin.SAu->IsBorne() ||
        pin.Bro->Num != "2" || DansFiltre(*pin.SBo, query.FiltreOui, query.FiltreSauf))
        return;
    if (const TBroche* first = pin.SAu->BrocheExiste("1"))
        pin.Bro = first;
}

} // namespace

void Filtrer(TListSymBro& pins, const DestinationQuery& query)
{
    if (!query.UseFiltre)
        return;
    std::erase_if(pins, [&](const TSymBro& pin) {
        // The filter matches devices outside. Asked for the inside, a match is dropped (true ==
        // true); asked for the outside, a device that does not match is dropped (false == false).
        return DansFiltre(*pin.SAu, query.FiltreOui, query.FiltreSauf) == query.IntPlatine;
    });
}

Destination ChercherBrocheChampTexte21(const FolioDocument& document, TListSymBro pins,
                                       const DestinationQuery& query, const LinkedText& linked)
{
    Filtrer(pins, query);
    if (pins.empty())
        return {std::nullopt, tr("Filtre: Aucune broche")};
    if (pins.size() == 1) {
        passThroughTerminal(pins.front(), query);
        return {pins.front(), tr("Filtre: Broche correspondante")};
    }
    Destination found = destinationAmongSeveral(document, pins, query.IntPlatine, linked);
    // `SBo` can be read without a test here, as the choice among several keeps only pins that have
    // one. The exchange is limited to starting terminals with two pins.
    if (found.pin && found.pin->SBo->LBr.size() == 2)
        passThroughTerminal(*found.pin, query);
    return found;
}

} // namespace quimbel
