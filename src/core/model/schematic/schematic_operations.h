#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel {

/// The objects of some folios of a schematic, kind by kind, in list order.
struct TRecordListSch {
    Selection<TSymbole> ListS;
    Selection<TFilBus> ListF;
    Selection<TJonction> ListJ;
    Selection<TNumero> ListN;
    Selection<TRenvoiFolio> ListR;
    Selection<TEntreCable> ListE;
    Selection<TBornier> ListB;
    Selection<TTexte> ListT;
    Selection<TZoneTexte> ListZt;
    Selection<TZoneNote> ListZn;
    Selection<TLogoQH> ListLo;
    Selection<TDessinDsT> ListDst;
    Selection<TDessinDaT> ListDat;
    Selection<TDessinCourbe> ListDcb;
    Selection<TTableau> ListTab;
    Selection<TDefCable> ListDCa;
};

TRecordListSch GarderSelonFolio(TSchema& schema, const TSetFolio& folios);

bool StyleNumUtilise(const TSchema& schema);
/// Loads the personal numbering style, and resumes it where the schematic left off.
void Init_StyleNum(TSchema& schema);
/// Warns in the journal when the style's file is missing.
void VerifierStyleNum(const TSchema& schema);

/// Gives all the pins of a symbol that length. The conductors that end on them follow.
void ModifierLongueurBroche(TSchema& schema, TSymbole& symbol, int length);

/// The parts of a cross-reference display.
struct CrossReferenceLooks {
    bool Representation = false;
    bool Police = false;
    bool TitreCol = false;
    bool Trait = false;
    bool Position = false; ///< Under the last visible field, whatever the model's.
    bool Composition = false;
};

/// Gives every symbol those parts of the model's display.
void ModifierTableauRefCroise(FolioDocument& document, const TSymbole& model,
                              const CrossReferenceLooks& parts);

} // namespace quimbel
