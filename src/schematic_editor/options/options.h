#pragma once

#include "core/foundation/options/editor_options.h"
#include "schematic_editor/options/wiring_options.h"

namespace quimbel::zarvel {

/// What the simulation mode imposes. Never saved.
struct TOptionSimulation {
    bool ModeSimulationActif = false;
    bool Accrochage1mm = true;
    bool QueLibrairieD4 = true;
    bool ToucheD = true;
    bool SymboleTailleN = true;
    bool GrillePapierMilli = true;
    bool PalettesPourSimulation = true;
    bool ClicSourisDeplacer = true;
    bool SymboleIEC = true;
    bool SymboleNEMA = false;

    bool operator==(const TOptionSimulation&) const = default;
};

/// All of Zarvel's options. A new one holds the defaults that do not depend on the machine.
struct TOption : EditorOptions {
    TOption();

    bool LiaisonParNumero = false; ///< Distant wires with one number are connected.
    TPositionNumero PositionNumero;
    /// Deleting a symbol: 1 deletes its wires, 2 keeps them, 3 restores those that it cut.
    int GarderConducteurRelie = 2;
    TOptionFil Fil = builtInWireTypes();
    TOptionFil Cable = builtInCableTypes();
    TOptionPFil PFil;
    TOptionJonctions Jonction;
    TOptionDefCable DefCable;
    TOptionSimulation ZVS;
    QString DossierZVOPT; ///< The folder offered for option sets.

    bool operator==(const TOption&) const = default;
};

/// The options in force.
extern TOption OptionsCourantes;
const TOption& OptionsDefaut();
void InitialiserOptionsDefaut(TOption& options);

/// Gives each of the three palettes the buttons of its file, or the built-in ones.
void loadPalettes(TOption& options = OptionsCourantes);

} // namespace quimbel::zarvel
