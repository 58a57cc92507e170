/*
 * Copies the active folio to the clipboard and settles which metafiles may go with it. The
 * painting rules come from metafilePainting(), as for exported files, and the status bar then
 * confirms the copy.
 */
#include "core/editor/dialogs/output/exports/copy_folio_command.h"

#include "core/editor/dialogs/output/exports/metafile_painting.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/translate.h"
#include "core/output/pictures/folio_clipboard.h"

namespace quimbel {

void MenuCopierToutFolio(EditorHost& host)
{
    const TOptionEdition& options = host.options().Edition;
    const QString& path = host.document().FileName;
    // A document never saved has no folder to put the files in.
    const bool besideDocument = !folderOf(path).isEmpty();
    // An unsaved document turns both formats off whatever the options say: with ExportWMF on and
    // no folder, wmf is still false. The clipboard copy goes ahead all the same.
    const MetafileChoices choices{.wmf = options.ExportWMF && besideDocument,
                                  .emf = options.ExportEMF && besideDocument,
                                  .filledBackground = options.ExportForcerCAP};
    PlacerFolioDansPressePapier({&host.document(), host.activeFolio()}, metafilePainting(host),
                                choices, folderOf(path) + NomFichierSansExtension(path));
    host.AfficherMessageStatut(tr("Le folio est copié dans le presse-papier."));
}

} // namespace quimbel
