/*
 * Keeps a cable's list of cores, their positions and the notation that names them in step. The
 * notation can rebuild or rename the cores, and ActualiserNotationBrin goes the other way, joining
 * their names again after the list has changed. Functions that create or match cores finish with
 * InitPositionBrinCable, which picks the placement suited to the kind of cable. The remaining
 * functions shorten the segment to its last core, relate cores to wires and points, and open the
 * cable's texts to search and replace.
 */
#include "core/model/cable/cable_cores.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_axes.h"
#include "core/model/wiring/wire.h"

namespace quimbel {

namespace {

/// `offset` leads above a horizontal segment, and to the right of a vertical one.
TPoint ontoSegment(const TDefCable& cable, TPoint point, int offset = 0)
{
    // Only the coordinate across the segment is replaced; the one along it stays. With A1.Y at
    // 1000 and an offset of 150, a horizontal segment gives Y 850. A slanting segment leaves the
    // point unchanged.
    if (cable.IsHorizontal())
        point.Y = checkedSub(cable.A1.Y, offset);
    if (cable.IsVertical())
        point.X = checkedAdd(cable.A1.X, offset);
    return point;
}

void spreadCores(TDefCable& cable)
{
    const CableAxes axes(cable);
    // One more step than there are cores leaves a gap at both ends: three cores on a length of
    // 4000 stand 1000, 2000 and 3000 from A1. It also keeps the divisor above zero for an empty
    // list.
    const int step = roundToInt(cable.Longueur() / double(cable.LBrinC.size() + 1));
    TPoint position = cable.A1;
    for (TBrinCable& core : cable.LBrinC) {
        // When the segment does not run along the frame's axis, the cores all stay at A1.
        if (axes.fits(cable))
            position += axes.along(step);
        core.Pos = position;
    }
}

void placeCoresOnFan(TDefCable& cable)
{
    const CableAxes axes(cable);
    if (!axes)
        return;
    const TCableDimension& fan = cable.Dimension;
    TPoint position = fanStart(cable) + axes.along(checkedAdd(fan.A, fan.B / 2));
    for (TBrinCable& core : cable.LBrinC) {
        core.Pos = position;
        position += axes.across(fan.C);
    }
}

} // namespace

QStringList coreNames(const QString& notation)
{
    return DecouperTexte(notation, coreSeparator);
}

void ActualiserNotationBrin(TDefCable& cable)
{
    QStringList names;
    for (const TBrinCable& core : cable.LBrinC)
        names << core.Texte;
    cable.Brin.Notation = names.join(coreSeparator);
}

void ModifierNotationBrin(TDefCable& cable, QString notation)
{
    if (notation.isEmpty()) {
        for (TBrinCable& core : cable.LBrinC)
            core.Texte.clear();
        return;
    }

    const QStringList names = coreNames(notation);
    // The number of cores does not change. Names in excess are dropped, and cores without a name
    // take their index from zero: A and B given to three cores yield A, B and 2. The notation is
    // then rebuilt from the cores.
    for (int index = 0; index < std::ssize(cable.LBrinC); ++index)
        cable.LBrinC[index].Texte = names.value(index, QString::number(index));
    if (names.size() == std::ssize(cable.LBrinC))
        cable.Brin.Notation = std::move(notation);
    else
        ActualiserNotationBrin(cable);
}

void InitialiserSelonNotation(TDefCable& cable, bool spread)
{
    cable.LBrinC.clear();
    for (const QString& name : coreNames(cable.Brin.Notation))
        cable.LBrinC.push_back({{}, name});
    InitPositionBrinCable(cable, spread);
}

std::optional<int> DebutNotationIsNombre(const TDefCable& cable)
{
    const qsizetype end = cable.Brin.Notation.indexOf(coreSeparator);
    // A notation without a separator gives nothing, even if it is a number.
    return end < 0 ? std::nullopt : LireEntier(cable.Brin.Notation.left(end));
}

void AjouterBrin(TDefCable& cable, const Selection<const TFilBus>& wires)
{
    int number = 0;
    for (const TFilBus* wire : wires)
        cable.LBrinC.push_back(
            {ontoSegment(cable, wire->PointMilieu()), QString::number(++number)});
    ActualiserNotationBrin(cable);
    // Without spreading, the cores keep their wires' midpoints along the segment, except on a fan,
    // which sets its own places.
    InitPositionBrinCable(cable, false);
}

QString RepositionnerBrin(TDefCable& cable, const Selection<const TFilBus>& wires)
{
    const int before = int(cable.LBrinC.size());
    const int after = int(wires.size());
    // Cores and wires are paired by index. Those kept retain their names and the surplus is cut
    // from the end; going from three to five adds cores named 4 and 5.
    cable.LBrinC.resize(after);
    for (int index = 0; index < after; ++index) {
        cable.LBrinC[index].Pos = ontoSegment(cable, wires[index]->PointMilieu());
        if (index >= before)
            cable.LBrinC[index].Texte = QString::number(index + 1);
    }
    ActualiserNotationBrin(cable);
    InitPositionBrinCable(cable, false);

    if (after == before)
        return {};
    const QString change =
        after < before ? tr("Nombre de brin(s) supprimé(s)") : tr("Nombre de brin(s) ajouté(s)");
    return tr("Câble ( définition ) %1: \r\r%2: %3\rNouvelle notation: %4")
        .arg(cable.Repere.Text, change, QString::number(std::abs(after - before)),
             cable.Brin.Notation);
}

void InitPositionBrinCable(TDefCable& cable, bool spread)
{
    // Tested first, so a fan ignores `spread`.
    if (cable.TypeDefCable == TTypeDefCable::tdc_AvecES)
        return placeCoresOnFan(cable);
    if (spread)
        return spreadCores(cable);

    const bool boxed = cable.TypeDefCable == TTypeDefCable::tdc_simple_rectangle;
    if (!boxed && !cable.CadreChoixVisible())
        return;
    // In the boxed kind the cores sit on the edge of the box, half its width away from the
    // segment; otherwise they sit on the segment itself.
    for (TBrinCable& core : cable.LBrinC)
        core.Pos = ontoSegment(cable, core.Pos, boxed ? boxHalfWidth(cable) : 0);
}

void CouperAuDernierBrin(TDefCable& cable)
{
    const CableAxes axes(cable);
    TListBrinCable& cores = cable.LBrinC;
    if (!axes || cores.empty() || cable.TypeDefCable == TTypeDefCable::tdc_AvecES)
        return;

    // Left to right on a horizontal axis, bottom to top on a vertical one, since Y grows downward.
    // The core farthest from the frame is therefore the first for a frame at the top or right, and
    // the last for the other two sides.
    std::ranges::stable_sort(cores, [&axes](const TBrinCable& a, const TBrinCable& b) {
        return axes.isHorizontal() ? a.Pos.X < b.Pos.X : a.Pos.Y > b.Pos.Y;
    });
    const TSens frame = cable.Cadre.Orientation;
    const TPoint last =
        (frame == TSens::haut || frame == TSens::droite ? cores.front() : cores.back()).Pos;
    const bool boxed = cable.TypeDefCable == TTypeDefCable::tdc_simple_rectangle;
    // Boxed cores lie beside the segment, so the last one is brought back onto its axis; taking
    // its position as it is would tilt the segment.
    cable.A2 = boxed ? axes.project(last, cable.A2) : last;
}

bool FilDessous(const TDefCable& cable, const TFilBus& wire)
{
    const bool square =
        (cable.IsHorizontal() && wire.IsVertical()) || (cable.IsVertical() && wire.IsHorizontal());
    return cable.Folio == wire.Folio && square &&
           TaillesSeChevauchent(TailleDeuxPoints(cable.A1, cable.A2),
                                TailleDeuxPoints(wire.A1, wire.A2));
}

const TBrinCable* BrinDessous(const TDefCable& cable, const TFilBus& wire)
{
    if (!FilDessous(cable, wire))
        return nullptr;
    // The first match in list order wins. The pointer refers into the cable's own list and holds
    // only until that list changes.
    const auto found = std::ranges::find_if(
        cable.LBrinC, [&wire](const TBrinCable& core) { return wire.PointSurHV(core.Pos); });
    return found == cable.LBrinC.end() ? nullptr : &*found;
}

std::optional<int> BrinLePlusProche(const TListBrinCable& cores, TPoint point)
{
    if (cores.empty())
        return std::nullopt;
    // Of several cores at the same distance, the first is taken.
    const auto nearest = std::ranges::min_element(
        cores, {}, [point](const TBrinCable& core) { return DistancePoints(core.Pos, point); });
    return int(nearest - cores.begin());
}

void forEachTextSlot(TDefCable& cable, const TextSlotVisitor& visit)
{
    visit({cable.Repere.Text, tr("repère")});
    for (int number = 1; TChamp & field : cable.Champ)
        visit({field.Text, tr("Champ %1").arg(number++)});
    // The visitor works on a copy, so that a change can be detected and the cores renamed only
    // then.
    QString notation = cable.Brin.Notation;
    visit({notation, tr("brins")});
    if (notation != cable.Brin.Notation) {
        // Stored first because ModifierNotationBrin, given an empty text, clears the core names
        // and returns without touching the notation.
        cable.Brin.Notation = notation;
        ModifierNotationBrin(cable, notation);
    }
}

void ChercherRemplacer(TDefCable& cable, const std::function<QString(const QString&)>& replaced)
{
    forEachTextSlot(cable, [&](const TextSlot& slot) { slot.text = replaced(slot.text); });
}

} // namespace quimbel
