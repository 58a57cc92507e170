#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/product/spreadsheet_link.h"

// Listing, rewriting and replacing the spreadsheet links of chosen objects of a schematic, each
// reported into the journal.

namespace quimbel {

class TDefCable;
class TSchema;
class TSymbole;
class TTableau;
class TTexte;
class TZoneTexte;

/// The object that a dialog edits: the schematic's own, or a copy that stands for the object at
/// `index` of its list (-1 for one that is not placed yet).
template <typename T>
struct LinkedObject {
    T* object = nullptr;
    int index = -1;
};

/// The objects a links dialog was opened from; any of them may be missing.
struct LinkOwners {
    LinkedObject<TSymbole> Sy;
    LinkedObject<TTexte> Te;
    LinkedObject<TZoneTexte> ZTe;
    LinkedObject<TTableau> Tabl;
    LinkedObject<TDefCable> DefC;
};

struct LinkFamilyScope {
    bool own = false;      ///< "Ce symbole": the object the dialog was opened from.
    bool ofFolios = false; ///< "Les symboles du folio": those of the chosen folios.
};

/// Which objects' links an operation concerns.
struct LinkScope {
    LinkOwners owners;
    LinkFamilyScope symbols;
    LinkFamilyScope texts;
    bool titleBlockTexts = false;
    LinkFamilyScope zones;
    LinkFamilyScope tables;
    LinkFamilyScope cables;
    TSetFolio folios; ///< The visible one, all of them, or those chosen.
};

/// Written at the head of the modification.
struct LinkModificationCaptions {
    QString objects;      ///< "Objets concernés: Ce symbole, Les textes du folio"
    QString folios;       ///< "Folio concerné: 1, 2"
    QString selectedCell; ///< "Case sélectionnée: Feuille: ..."
};

/// The kind or the description of every text of the concerned objects.
void JournalValeurLiensXLS(TSchema& schema, const LinkScope& scope);
/// Rewrites the parts of every link as `change` says. A new text that could not be stored in the
/// document's file is refused in the journal, and the link stays as it was.
void ModifierLienXLS(TSchema& schema, const LinkScope& scope, const TModificationLienXLS& change,
                     const LinkModificationCaptions& captions);
/// Replaces every link by position with the value of its cell, for good. Cable definitions keep
/// theirs. `workbookPath` is the document's workbook, which serves links that name no file.
void RemplacerLiensXLS(TSchema& schema, const LinkScope& scope, const QString& workbookPath);

} // namespace quimbel
