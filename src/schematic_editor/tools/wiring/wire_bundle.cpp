/*
 * Computes the ends of a run of parallel wires so that successive runs join at their corners. The
 * caller shapes the end from the pointer, places the wires, and calls advance to begin the next
 * run at the ends of this one.
 */
#include "schematic_editor/tools/wiring/wire_bundle.h"

#include <algorithm>

namespace quimbel::zarvel {

namespace {

int slantOf(TOrientPFil shape)
{
    return shape == TOrientPFil::po45G ? 1 : shape == TOrientPFil::po45D ? -1 : 0;
}

} // namespace

void TPFil::CalculerPFil()
{
    const bool horizontal = Axe.A1.Y == Axe.A2.Y;
    const auto along = horizontal ? &TPoint::X : &TPoint::Y;
    const auto across = horizontal ? &TPoint::Y : &TPoint::X;
    const int alongStep = horizontal ? EntreAxeX : EntreAxeY;
    const int acrossStep = horizontal ? EntreAxeY : EntreAxeX;

    // The outer wire of a turn is the longer one.
    int endSlant = Axe.A1.*along <= Axe.A2.*along ? -slantOf(OrientFin) : slantOf(OrientFin);
    if (Fil.front().A1.*across > Fil.back().A1.*across)
        endSlant = -endSlant;

    // All five are placed whatever NbFil is, as the order test above reads the last one.
    for (int rank = 0; rank < capacity; ++rank) {
        T1PFil& wire = Fil[rank];
        if (OrientDebut != TOrientPFil::poNone) {
            wire.A1.*across = Axe.A1.*across + rank * acrossStep;
            wire.A1.*along = Axe.A1.*along + slantOf(OrientDebut) * rank * alongStep;
        }
        wire.A2.*across = wire.A1.*across;
        wire.A2.*along = Axe.A2.*along + endSlant * rank * alongStep;
    }
}

void TPFil::shapeEndToward(TPoint pointer)
{
    const auto across = Axe.A1.X != Axe.A2.X ? &TPoint::Y : &TPoint::X;
    const auto [low, high] = std::minmax(Fil.front().A1.*across, Fil[NbFil - 1].A1.*across);
    OrientFin = pointer.*across > high  ? TOrientPFil::po45G
                : pointer.*across < low ? TOrientPFil::po45D
                                        : TOrientPFil::poD;
}

void TPFil::advance()
{
    // With poNone, CalculerPFil keeps the starts copied below.
    OrientDebut = TOrientPFil::poNone;
    Axe.A1 = Axe.A2;
    for (T1PFil& wire : Fil)
        wire.A1 = wire.A2;
}

} // namespace quimbel::zarvel
