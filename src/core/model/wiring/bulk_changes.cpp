/*
 * Changes the look of many symbols or cables at once. Symbol widths are taken from the conductors
 * around each symbol. Cable frames go through one shared routine, which sets a given size or
 * computes an automatic one, while its callers choose the cables.
 */
#include "core/model/wiring/bulk_changes.h"

#include "core/model/cable/cable_placement.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/wiring/wires/symbol_wires.h"
#include "core/model/wiring/wires/wire_selection.h"

namespace quimbel {
namespace {

/// The conductors on its pins, and those that simply continue them.
Wires wiresFeeding(const TSymbole& symbol, const TListFBu& wires)
{
    Wires found = ChercherFilSurSymbole(wires, symbol);
    // The loop runs over a copy because found grows inside it, which could invalidate its
    // iterators. Added wires are therefore not followed further.
    for (const TFilBus* wire : Wires(found)) {
        const TPoint freeEnd = symbol.PointSur(wire->A1) ? wire->A2 : wire->A1;
        const Wires meeting = wires.onFolio(symbol.Folio, [&](const TFilBus& other) {
            return other.IsFil() && other.endsAt(freeEnd);
        });
        // Exactly two conductors at the free end mean a plain continuation; three or more would be
        // a junction. The pair can include the wire already found, and such a duplicate changes
        // neither the minimum nor the maximum.
        if (meeting.size() == 2)
            found.insert(found.end(), meeting.begin(), meeting.end());
    }
    return found;
}

void sizeCableFrames(const Selection<TDefCable>& cables, std::optional<TPoint> size,
                     const LinkedText& linked)
{
    for (TDefCable* cable : cables) {
        cable->Cadre.TailleAuto = !size;
        if (size) {
            cable->Cadre.Taille = *size;
            continue;
        }
        InitPositionRepere(*cable);
        // Without a linked function, the designator itself is measured.
        CalculerTailleCadreAuto(*cable, linked ? linked(cable->Repere.Text) : cable->Repere.Text);
    }
}

} // namespace

void ModifierEpaisseurSymboleSelonFil(TSchema& schema, const TSetFolio& folios, MixedWidths choice)
{
    for (TSymbole* symbol : schema.ListS.GarderSelonFolio(folios)) {
        const Wires wires = wiresFeeding(*symbol, schema.ListF);
        // A symbol without wires keeps its width, and so does one with mixed widths under
        // Unchanged. If the widths agree, the minimum below is simply their common width.
        if (wires.empty() || (choice == MixedWidths::Unchanged && !EpaisseurFil_Identique(wires)))
            continue;
        ModifierWidth(*symbol, choice == MixedWidths::Thickest ? EpaisseurFil_Max(wires)
                                                               : EpaisseurFil_Min(wires));
    }
}

void ModifierLocalisation(TListSym& symbols)
{
    for (TSymbole& symbol : symbols)
        ModifierLocalisation(symbol);
}

void ModifierDefCable_TailleCadre_Tous(TListDefCable& cables, std::optional<TPoint> size,
                                       const LinkedText& linked)
{
    sizeCableFrames(cables.pointers(), size, linked);
}

void ModifierDefCable_TailleCadre_Repere(TListDefCable& cables, const QString& designator,
                                         std::optional<TPoint> size, const LinkedText& linked)
{
    sizeCableFrames(cables.named(designator), size, linked);
}

void ModifierDefCable_TailleCadre_Tous_QueSiAuto(TListDefCable& cables, const LinkedText& linked)
{
    // Frames of a fixed size must be left out, since passing no size would make them automatic.
    sizeCableFrames(cables.select([](const TDefCable& cable) { return cable.Cadre.TailleAuto; }),
                    std::nullopt, linked);
}

} // namespace quimbel
