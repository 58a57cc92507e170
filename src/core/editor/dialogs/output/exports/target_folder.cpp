/*
 * Builds a folder field for export forms, preset to the document's own folder, whose buttons
 * capture the field handle and that folder by value because they run after the building function
 * has returned.
 */
#include "core/editor/dialogs/output/exports/target_folder.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel {

Control<PathField> addTargetFolder(const Form& group, const EditorHost& host, const QString& name,
                                   const QString& chooserTitle)
{
    const QString own = folderOf(host.document().FileName);
    const Control<PathField> field =
        group.add(new PathField(PathField::Kind::folder, {.title = chooserTitle}), name).set(own);

    const Form buttons = group.row();
    // Disabled when the document's name gives no folder, as there is then nothing to go back to.
    buttons
        .button(name + "Document", tr("Dossier ") + host.document().words().of,
                [=] { field.set(own); })
        .tip(own)
        .enabled(!own.isEmpty());
    buttons.button(name + "Ouvrir", tr("Ouvrir"), [field] {
        if (VerifierDossierExiste(field->path()))
            OuvrirFichier(field->path());
    });
    return field;
}

std::optional<QString> existingFolder(const PathField& field)
{
    // Also false for an empty path and for one that names a regular file.
    if (!QFileInfo(field.path()).isDir())
        return std::nullopt;
    return AjouterSeparateurChemin(field.path());
}

} // namespace quimbel
