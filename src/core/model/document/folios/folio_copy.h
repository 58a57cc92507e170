#pragma once

#include "core/model/object/folio_set.h"

#include <QStringList>

namespace quimbel {

class FolioDocument;

enum class TModeDuplication {
    mdDuplicationFolio,
    mdFusionSchema, ///< A step of a merge, which copies the symbols and the references itself.
};

/// Which folio is copied onto which, and how.
struct FolioCopy {
    int source = 0;
    int target = 0;
    TModeDuplication mode = TModeDuplication::mdDuplicationFolio;
    bool ExclurerRenvoiF = false;       ///< Leaves the folio references out.
    bool InclureSymboleSupport = false; ///< In a merge, takes the background symbols too.
};

/// Copies the objects of a folio of `source`, a document of the same kind, onto a folio of
/// `document`. A linked symbol whose links leave the folio is not copied: gives a line for each.
QStringList DupliquerUnFolio(FolioDocument& document, const FolioDocument& source,
                             const FolioCopy& copy);
/// The same within one document. Nothing happens when the two folios are one.
QStringList DupliquerUnFolio(FolioDocument& document, const FolioCopy& copy);
void DupliquerTout(FolioDocument& document, int source, const TSetFolio& targets,
                   bool ExclurerRenvoiF = false);

/// Appends the folios of another document of the same kind, with their objects. Links between
/// symbols are kept. Going over the limit of folios is an Error.
void AjouterSchemaComplet(FolioDocument& document, const FolioDocument& source);

} // namespace quimbel
