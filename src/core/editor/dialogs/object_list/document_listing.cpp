/*
 * Writes the two opening branches of the object list: one for the listing itself, with program,
 * title, file name and date, and one for the document, with its name, folder, title, origin and
 * active folio.
 */
#include "core/editor/dialogs/object_list/document_lister.h"
#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"

namespace quimbel {

void DocumentLister::addFile(ListingNode& root, const QString& documentTitle) const
{
    // The explicit this is required: the new variable hides the member function of the same name,
    // even within its own initialiser.
    const FolioDocument& document = this->document();
    root.add(tr("Fichier"), listingIcon::document)
        .addAll({NomLogiciel(), tr("Liste des symboles"), listingFileName(document.FileName),
                 TexteDateCreation(OptionDossier.FormatDate)});
    root.add(documentTitle, listingIcon::document)
        .addAll({tr("Nom du fichier: ") + fileNameOf(document.FileName).toUpper(),
                 tr("Répertoire du fichier: ") + folderOf(document.FileName),
                 tr("Titre: ") + document.settings().Titre,
                 tr("Origine: ") + TexteCoordonnees(document.settings().Origine),
                 tr("Folio visible: ") + bareLabel(document.activeFolio())});
}

} // namespace quimbel
