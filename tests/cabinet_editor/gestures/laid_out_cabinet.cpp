/*
 * Builds the shared cabinet that gesture tests act on, with its objects at the positions declared
 * as constants, so tests can aim by name.
 */
#include "laid_out_cabinet.h"

#include "support/model/sample_symbols.h"

namespace quimbel::mokran {

TArmoire laidOutCabinet()
{
    TArmoire cabinet;
    cabinet.ListS.push_back(sampleCoil("KM1", coilTop, 0));
    cabinet.ListS.push_back(sampleTerminal("X1.1", terminalTop, 0));
    // The entry repeats the coil's tag and symbol file, and starts as placed so that a deletion
    // visibly clears EnPlace.
    TMkli& entry = cabinet.ListMkli.push_back({"01", "KM1", "A1", "Contacteur"});
    entry.SymboleArmoire.Fichier = cabinet.ListS[0].Divers.Fichier.Fichier;
    entry.EnPlace = true;

    TZoneReserve& zone = cabinet.ListZr.push_back(TZoneReserve(0));
    zone.Init();
    zone.A1 = zoneTopLeft;
    zone.A2 = zoneBottomRight;
    zone.PosT = zoneText;

    cabinet.ListT.push_back({0, textAnchor, "Armoire", {}, alignLeft, TPolice()});
    TZoneNote note;
    note.Pos = notePosition;
    note.Line = {"Prévoir 20 % de réserve."};
    cabinet.ListZn.push_back(note);
    return cabinet;
}

} // namespace quimbel::mokran
