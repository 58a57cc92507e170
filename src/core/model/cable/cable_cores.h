#pragma once

#include "core/model/cable/cable_definition.h"
#include "core/model/object/text_slot.h"

#include <QStringList>

#include <optional>

/// The cores of a cable definition: their names, their places, and the wires that they stand on.
namespace quimbel {

class TFilBus;

inline constexpr char16_t coreSeparator = u'-';

QStringList coreNames(const QString& notation);

/// Rebuilds the notation from the cores.
void ActualiserNotationBrin(TDefCable& cable);
/// Renames the cores. Names to spare are dropped; cores to spare are named by their index.
void ModifierNotationBrin(TDefCable& cable, QString notation);
/// Makes one core per name of the notation, and places them.
void InitialiserSelonNotation(TDefCable& cable, bool spread);
/// The number before the notation's first "-".
std::optional<int> DebutNotationIsNombre(const TDefCable& cable);

/// Appends a core on each wire, named from 1.
void AjouterBrin(TDefCable& cable, const Selection<const TFilBus>& wires);
/// Leaves one core on each wire. Returns what to tell the user when their number changed.
QString RepositionnerBrin(TDefCable& cable, const Selection<const TFilBus>& wires);
/// Brings the cores onto the drawing, or spreads them evenly along the segment.
void InitPositionBrinCable(TDefCable& cable, bool spread);
/// Ends the segment at the core farthest from the frame. This sorts the cores.
void CouperAuDernierBrin(TDefCable& cable);

/// Whether the wire crosses the segment at a right angle.
bool FilDessous(const TDefCable& cable, const TFilBus& wire);
const TBrinCable* BrinDessous(const TDefCable& cable, const TFilBus& wire);
/// The index of the nearest core.
std::optional<int> BrinLePlusProche(const TListBrinCable& cores, TPoint point);

/// The designator, the fields and the notation of the cores; a changed notation renames the cores.
void forEachTextSlot(TDefCable& cable, const TextSlotVisitor& visit);
/// Replaces in the designator, the fields and the names of the cores.
void ChercherRemplacer(TDefCable& cable, const std::function<QString(const QString&)>& replaced);

} // namespace quimbel
