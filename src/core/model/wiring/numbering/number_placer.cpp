/*
 * Finds where a text goes on a wire and keeps the resulting numbers until the caller takes them. A
 * wire that has enough numbers is left alone; otherwise the places of former numbers are tried,
 * then new points, either spaced along the wire or the first free one of those proposed. Each
 * number added occupies its point for the wires that follow, so the order of calls affects the
 * result. Outcomes are remembered per wire, and faults go both to a list and to the journal.
 */
#include "core/model/wiring/numbering/number_placer.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {
namespace {

/// A wire takes several numbers once it is longer than this many spacings.
constexpr double spacingsForSeveral = 1.5;

} // namespace

// The occupied places are read once, from two lists of the schematic. Numbers placed later are
// known only because `add` records them.
NumberPlacer::NumberPlacer(const TSchema& schema, const NumberingRequest& request)
    : schema_(schema), request_(request), options_(request.options),
      conductors_(schema.ListF.pointers(), WireIndex::Kept::conductors),
      taken_(placesOf(schema.ListN) | placesOf(schema.ListJ))
{
}

bool NumberPlacer::place(const TFilBus& wire, const QString& text)
{
    // A wire may be offered again by another placement rule. The stored answer avoids a second set
    // of numbers and a second fault report.
    if (const auto known = outcomes_.constFind(&wire); known != outcomes_.cend())
        return *known;

    // An oblique wire takes a single number whatever the options, as the spaced points run along
    // one axis only.
    const bool several = !options_.Nombre.UnSeul && wire.HoriVerti() && !isShortForSeveral(wire);
    // The order matters: each step runs only if those before it failed, so new points are sought
    // last.
    const bool done = hasEnoughNumbers(wire) || placeOnFormerNumbers(wire, text) ||
                      (several ? placeSeveral(wire, text) : placeOne(wire, text));
    if (!done)
        reportFault(wire, text, false);
    outcomes_.insert(&wire, done);
    return done;
}

bool NumberPlacer::isShortForSeveral(const TFilBus& wire) const
{
    // With a spacing of 40 the limit is 60: a wire of length 60 takes one number, a wire of 61
    // several.
    return options_.Nombre.Plusieur &&
           wire.Longueur() <= roundToInt(spacingsForSeveral * options_.Nombre.Plus_Esp);
}

bool NumberPlacer::hasEnoughNumbers(const TFilBus& wire) const
{
    // Applies only when extending. A wire due to bear several numbers is not held back by one that
    // it has.
    return options_.Etendre && (options_.Nombre.UnSeul || isShortForSeveral(wire)) &&
           !schema_.ListN.ChercherNumeroSurUnFil(wire).empty();
}

bool NumberPlacer::placeOnFormerNumbers(const TFilBus& wire, const QString& text)
{
    if (!options_.Placement.SurAncienNumero)
        return false;
    // Former places are taken again without a test that they are free, and keep their own
    // orientation, font and alignment.
    const Numbers formers = request_.formerNumbers.ChercherNumeroSurUnFil(wire);
    for (const TNumero* former : formers) {
        // One that stood where two wires meet lies on both.
        if (reused_.contains(former))
            continue;
        reused_.insert(former);
        add({former->Pos, former->Folio, text, former->Sens, former->Police, former->AlignH});
    }
    // Also true when another wire had already reused them all: the number there lies on this wire
    // too.
    return !formers.empty();
}

bool NumberPlacer::placeSeveral(const TFilBus& wire, const QString& text)
{
    const std::size_t before = placed_.size();
    const int spacing = options_.Nombre.Plus_Esp;
    // Starts half a spacing in: a length of 100 with a spacing of 40 gives 20 and 60, as 100 is
    // not below the length. The wide type keeps the last addition from overflowing.
    for (qint64 along = spacing / 2; double(along) < wire.Longueur(); along += spacing) {
        const int step = checkedInt(along);
        const TPoint point =
            wire.PositionHG() + (wire.IsVertical() ? TPoint{0, step} : TPoint{step, 0});
        if (isFree({wire.Folio, point}))
            addOn(wire, point, text);
    }
    // One free point is enough for success; occupied ones are passed over.
    return placed_.size() > before;
}

bool NumberPlacer::placeOne(const TFilBus& wire, const QString& text)
{
    // Placed at the middle without looking whether the point is free, and reported, yet it counts
    // as done.
    if (wire.IsOblique()) {
        addOn(wire, wire.PointMilieu(), text);
        reportFault(wire, text, true);
        return true;
    }
    // The wire proposes points one by one until it has no more; the first free one is taken.
    for (int index = 0; const auto point = wire.PositionPropose(index); ++index) {
        if (isFree({wire.Folio, *point})) {
            addOn(wire, *point, text);
            return true;
        }
    }
    return false;
}

bool NumberPlacer::isFree(FolioPoint place) const
{
    // The wire itself passes through the point and counts as one, so two or more mean a crossing,
    // where a number would be ambiguous.
    return !taken_.contains(place) && conductors_.countPassing(place) < 2;
}

void NumberPlacer::addOn(const TFilBus& wire, TPoint point, const QString& text)
{
    const NumberSides& sides = options_.Position;
    TNumero number(point, wire.Folio, text, wire.IsVertical() ? sides.FilV : sides.FilH,
                   request_.font, request_.align);
    // Set after construction, so that it replaces the angle that came with the requested font.
    number.Police.Angle = wire.IsVertical() ? sides.FilVA : 0;
    add(std::move(number));
}

void NumberPlacer::add(TNumero number)
{
    // The place is read before the number is moved away on the next line.
    taken_.insert({number.Folio, number.Pos});
    placed_.push_back(std::move(number));
}

void NumberPlacer::reportFault(const TFilBus& wire, const QString& text, bool forced)
{
    // The numbers of the other folios that a potential crosses are not kept.
    if (!request_.folios.contains(wire.Folio))
        return;
    // Wires with a forced number are listed too, not only those left without one.
    faultyWires_.push_back(&wire);

    const QString folio = TexteFolio(schema_, wire.Folio, TCodeFormatFolio::f_2p);
    Journal& out = journal();
    out.LigneVide();
    out.Texte(folio + ": " + TexteNomFolio(schema_, wire.Folio));
    if (forced) {
        out.Texte(tr("Placement du numéro forcé au milieu du conducteur: %1").arg(text));
        out.Texte(tr("( Conducteur oblique )"));
        out.Texte(wire.TexteInfo(folio));
        JournalAvertissement(true, {tr("Placement du numéro forcé au milieu du conducteur."),
                                    tr("%1: Conducteur oblique: Numéro %2").arg(folio, text)});
    } else {
        const QString fault = tr("Numéro non placé: %1").arg(text);
        out.Texte(fault);
        out.Texte(wire.TexteInfo(folio));
        JournalAvertissement(true, {tr("Numéro non placé"), folio + ": " + fault});
    }
}

} // namespace quimbel
