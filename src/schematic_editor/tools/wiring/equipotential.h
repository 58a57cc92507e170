#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

class SchematicHost;

/// The segments of one potential, or of one cable line, and what lies on them.
struct Equipotentiel {
    Wires LFil;
    Selection<const TJonction> LJon;
    Numbers LNum;
};

/// Searches all folios. The first time in a window, it warns of wires that it cannot follow.
Equipotentiel ChercherEquipotentiel(SchematicHost& host, const TFilBus& segment);

/// True without a question for a net of one folio.
bool confirmIfOnSeveralFolios(const Equipotentiel& net);

/// Gives the net's segments that type, and its colour to the junctions that follow their wire.
void changeTypeOfNet(TSchema& schema, const Equipotentiel& net, const TCaracFil& type);

/// Folio references and junctions take the width of their wires, on one folio or on all.
void AjusterLargeurRenvoiJonction(TSchema& schema, int folio);
void AjusterLargeurRenvoiJonction(TSchema& schema);

/// Removes those of these junctions that connect nothing.
void removeIdleJunctions(TSchema& schema, const Selection<TJonction>& junctions);

} // namespace quimbel::zarvel
