/*
 * Mails a schematic through the shared mail command, giving it the schematic's own wording and a
 * function that lists the linked workbook.
 */
#include "schematic_editor/files/schematic_mail.h"

#include "core/editor/online/document_mail.h"
#include "core/foundation/text/translate.h"
#include "core/model/schematic/links/linked_cells.h"
#include "schematic_editor/window/schematic_window.h"

namespace quimbel::zarvel {

void MenuEnvoyerMail(TChild& window)
{
    const auto workbook = [](const FolioDocument& document) {
        // The shared command knows only the base document, hence the cast. Without a permanent
        // link the list is empty.
        const auto& schema = dynamic_cast<const TSchema&>(document);
        return LiaisonXLS_IsPermanente(schema.LiaisonXLS) ? QStringList{LiaisonXLS_Fichier(schema)}
                                                          : QStringList();
    };
    // The qualified name selects the shared function, not this one.
    quimbel::MenuEnvoyerMail(
        window,
        {.pictures = tr("Ce schéma comporte des images ( "),
         .drawings = tr("Ce schéma comporte des folios avec des fichiers Dxf/Dwg d'arrière-plan.\r"
                        "Envoyer également ces fichiers Dxf/Dwg ?"),
         .alone = tr("Le schéma: "),
         .withFiles = tr("Le schéma ( et ses images ): ")},
        workbook);
}

} // namespace quimbel::zarvel
