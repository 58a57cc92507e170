#pragma once

#include "core/model/object/object_list.h"
#include "core/model/schematic/cross_references/linking.h"

namespace quimbel {

class TSetFolio;

/// The future masters of these folios.
Selection<TSymbole> RefCAuto_ChercherMaitre(TListSym& symbols, const TSetFolio& folios);
/// The other symbols of these folios that bear exactly the master's name.
Selection<TSymbole> RefCAuto_ChercherEsclave(TListSym& symbols, const TSymbole& master,
                                             const TSetFolio& folios);

/// Links every future master of these folios to the symbols of its name: those of the same folios
/// with `UseSetFolioEsclave`, else those of the whole document. Writes a full report in the
/// journal, and gives the number of new slaves.
int RefCAuto_Realiser(FolioDocument& document, const TSetFolio& folios, bool UseSetFolioEsclave,
                      int RefC_Champ2 = masterPositionShown);

} // namespace quimbel
