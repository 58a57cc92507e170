#pragma once

#include "core/model/symbol/list/symbol_index.h"
#include "core/model/symbol/operations/fields.h"

namespace quimbel {

class FolioDocument;

/// Values of the option `RefC_Champ2`: what becomes of a new slave's field 2, which tells where its
/// master is.
enum MasterPositionField {
    masterPositionShown = 1,
    masterPositionHidden,
    masterPositionAsDesigned
};

/// Links a slave to a master, which becomes one if need be. False, and nothing changes, for a link
/// that `LiaisonMaitreValide` refuses or from a symbol to itself.
bool DefinirLiaison(FolioDocument& document, TSymbole& master, TSymbole& slave,
                    int RefC_Champ2 = masterPositionShown);
/// The same for many links in a row.
bool DefinirLiaison(FolioDocument& document, TSymbole& master, TSymbole& slave, int RefC_Champ2,
                    IdentifierPool& identifiers);

/// Gives that entry of the master to a slave that already has its identifier, and tells each where
/// the other is. `format` is that of `PositionSymbole`.
void bindSlave(const FolioDocument& document, TSymbole& master, int entry, TSymbole& slave,
               int format);

struct SlaveRelease {
    bool SupRef = false;   ///< The master is then a master no more.
    bool Informer = false; ///< In the journal.
    bool Renommer = false; ///< The slaves become "Ex - name".
};

/// Makes all the slaves of a master independent, and counts them.
int LibererEsclave_Tous(FolioDocument& document, TSymbole& master, SlaveRelease options);
int LibererEsclave_Tous(const FolioDocument& document, const SymbolIndex& index, TSymbole& master,
                        SlaveRelease options);
/// Writes in the journal that the slaves of this master are being deleted.
void reportSlaveDeletion(const FolioDocument& document, const SymbolIndex& index,
                         const TSymbole& master);

/// Copies the footprint fields of every master to its slaves, and writes it in the journal.
void RefC_CopierChamp34(FolioDocument& document, const FootprintFieldCopy& what,
                        const ProductLookup* products);

} // namespace quimbel
