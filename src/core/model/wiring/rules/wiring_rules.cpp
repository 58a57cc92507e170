// The rules of the general analysis that bear on wires and on what is placed on them.

#include "core/foundation/text/number_text.h"
#include "core/model/cable/cable_duplicates.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/rules/general_analysis.h"
#include "core/model/wiring/wires/attached_wires.h"

namespace quimbel {

void GeneralAnalysis::checkConductors()
{
    // Holds one list per conductor of non-zero length, in the order of the loop below. The rank
    // therefore advances only for those: with a wire, a null wire and another wire, the last one
    // takes touchings[1]. Advancing it for a null wire would give the following wires the
    // neighbours of others.
    const auto touchings = conductors_.touchings();
    int rank = 0;
    for (const TFilBus* wire : conductorsOf(schema_.ListF.pointers())) {
        if (!wire->HasLongueurNulle()) {
            checkSlope(*wire);
            checkMeetings(*wire, touchings[rank++]);
        } else if (includes(Rule::NullWire)) {
            report(Rule::NullWire, *wire, wire->A1, tr("Conducteur de longueur nulle"));
        }
    }
}

void GeneralAnalysis::checkSlope(const TFilBus& wire)
{
    if (includes(Rule::ObliqueWire) && wire.IsOblique())
        report(Rule::ObliqueWire, wire, wire.PointMilieu(),
               tr("Conducteur oblique ( %1° )").arg(ReelEnTexte(2, wire.Angle())));
    // Stricter on the angle than the rule above is: a wire at 45° passes here, while one at 30° is
    // reported. Both findings use the midpoint of the wire.
    if (includes(Rule::SkewWire) && !wire.HoriVerti45())
        report(Rule::SkewWire, wire, wire.PointMilieu(), tr("Conducteur oblique|et non à 45°"));
}

void GeneralAnalysis::checkMeetings(const TFilBus& wire, const std::vector<int>& touched)
{
    const auto hasJunction = [&](TPoint point) { return junctions_.contains({wire.Folio, point}); };
    // The numbers in touched are places in conductors_. The neighbours are gone through once for
    // tees and again for overlaps, so all the tees of a wire are reported before its overlaps.
    for (const int other : touched) {
        const auto tee = wire.CoupantEnTAvec(conductors_[other]);
        if (includes(Rule::TeeWithoutJunction) && tee && !hasJunction(*tee))
            report(Rule::TeeWithoutJunction, wire, *tee, tr("Mauvaise connexion en T"));
    }
    for (const int other : touched) {
        const auto overlap = wire.CoupantEnIAvec(conductors_[other]);
        // Unlike a tee, an overlap is not excused by a junction.
        if (includes(Rule::OverlappingWires) && overlap)
            report(Rule::OverlappingWires, wire, *overlap,
                   tr("Conducteur en forme de I|sans connexion"));
    }
    for (const TPoint end : {wire.A1, wire.A2}) {
        // The count includes this wire, so two ends are a plain join and a third one calls for a
        // junction. A visible pin at the point stands for the junction. When three wires meet
        // without either, the point comes up from each of them.
        if (includes(Rule::MeetingWithoutJunction) &&
            conductors_.endingAt({wire.Folio, end}).size() > 2 && !hasJunction(end) &&
            pins_.countVisible({wire.Folio, end}) == 0)
            report(Rule::MeetingWithoutJunction, wire, end,
                   tr("Conducteurs reliés sans connexion"));
    }
}

void GeneralAnalysis::checkCableLines()
{
    for (const TFilBus& line : schema_.ListF) {
        if (includes(Rule::SkewCable) && line.IsCable() && !line.HoriVerti45())
            report(Rule::SkewCable, line, line.PointMilieu(), tr("Câble oblique|et non à 45°"));
    }
}

void GeneralAnalysis::checkEntries()
{
    // Counted over the whole list first, so that an entry finds its partner whether it comes
    // before or after. The texts must match exactly, case included.
    QHash<QString, int> countByText;
    for (const TEntreCable& entry : schema_.ListE)
        ++countByText[entry.Text];

    for (const TEntreCable& entry : schema_.ListE) {
        const auto reportEntry = [&](Rule rule, TPoint point, const QString& fault) {
            // Each fault text must hold a %1, which receives the text of the entry.
            report(rule, {entry.Folio, point}, fault.arg(entry.Text),
                   entry.TexteInfo(folioText(entry.Folio), 1));
        };
        const FolioPoint start{entry.Folio, entry.A1};
        if (includes(Rule::LoneEntry) && countByText[entry.Text] < 2)
            reportEntry(Rule::LoneEntry, entry.A1, tr("Entrée de câble|unique : %1"));
        // The start is good with exactly one visible pin or exactly one conductor end. With no pin
        // and two conductor ends it is reported, just as it is with nothing there at all.
        if (includes(Rule::EntryStart) && pins_.countVisible(start) != 1 &&
            conductors_.endingAt(start).size() != 1)
            reportEntry(Rule::EntryStart, entry.A1,
                        tr("Entrée de câble ne débutant|pas sur une broche ou un conducteur : %1"));
        if (includes(Rule::EntryEnd) && !schema_.ListF.PointSurBusHV(entry.A2, entry.Folio))
            reportEntry(Rule::EntryEnd, entry.A2,
                        tr("Entrée de câble ne finissant|pas sur un câble : %1"));
    }
}

void GeneralAnalysis::checkCableDefinitions()
{
    // Here the definitions are taken in groups under one Repere, because a core may be doubled
    // between two of them. The mark goes on the first definition of the group.
    for (const TDoublonDefCable& cable : RemplirListDoublonDefCable(schema_.ListDCa)) {
        if (!includes(Rule::DoubledCore) || !cable.HasDoublonDansNotation())
            continue;
        const TDefCable& first = *cable.ListDefCable.front();
        report(Rule::DoubledCore, {first.Folio, first.A1},
               tr("%1: Ce câble comporte des brins en double").arg(cable.Repere),
               TexteInfo_NotationCable(schema_, cable.Repere));
    }
    // This rule takes the definitions one by one, unlike the rule above. The search for wires
    // comes last in the condition, so it runs only for the definitions concerned.
    for (const TDefCable& cable : schema_.ListDCa) {
        if (includes(Rule::CableWithoutWire) && cable.IsTypeNonAvecES() &&
            ChercherFilSurDefCable(schema_.ListF, cable).empty())
            report(Rule::CableWithoutWire, {cable.Folio, cable.A1},
                   tr("%1: Câble sans conducteur dessous").arg(cable.Repere.Text));
    }
}

void GeneralAnalysis::checkJunctions()
{
    for (const TJonction& junction : schema_.ListJ) {
        const FolioPoint place{junction.Folio, junction.Pos};
        if (includes(Rule::LooseJunction) && !isOnConductor(place))
            report(Rule::LooseJunction, place, tr("Jonction mal placée"),
                   junction.TexteInfo(folioText(place.folio)));
    }
}

void GeneralAnalysis::checkNumbers()
{
    for (const TNumero& number : schema_.ListN) {
        const FolioPoint place{number.Folio, number.Pos};
        const auto reportNumber = [&](Rule rule, const QString& fault) {
            report(rule, place, fault.arg(number.Text),
                   number.TexteInfo(folioText(place.folio), 0));
        };
        if (includes(Rule::LooseNumber) && !isOnConductor(place))
            reportNumber(Rule::LooseNumber, tr("Numéro mal placé : %1"));
        // One conductor passing is the normal case. With two and no junction, the number could
        // belong to either; a junction joins them and removes the doubt.
        if (includes(Rule::NumberOnCrossing) && conductors_.countPassing(place) >= 2 &&
            !junctions_.contains(place))
            reportNumber(Rule::NumberOnCrossing,
                         tr("Numéro situé sur|un croisement de conducteur : %1"));
    }
}

void GeneralAnalysis::checkReferences()
{
    for (const TRenvoiFolio& reference : schema_.ListR) {
        // The two ends of a reference are tested apart, each at its own position and on its own
        // folio, so one reference can give two findings.
        for (const int side : {1, 2}) {
            const FolioPoint place{reference.folioOf(side), reference.R[side].Pos};
            if (!includes(Rule::LooseReference) || isOnConductor(place))
                continue;
            report(Rule::LooseReference, place,
                   tr("Renvoi de folio|non sur un conducteur : %1").arg(reference.R[side].Text),
                   reference.TexteInfo(folioText(reference.Folio), folioText(reference.Folio2), 0));
        }
    }
}

} // namespace quimbel
