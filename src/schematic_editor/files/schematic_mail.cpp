#include "schematic_editor/files/schematic_mail.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/online/mail_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/folio/folios.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "schematic_editor/window/schematic_window.h"

#include <QFileInfo>

namespace quimbel::zarvel {

namespace {

const TFolio* firstFolioWithDrawing(const TSchema& schema)
{
    for (const TFolio* folio : schema.folios().all()) {
        if (folio->IsDxfDwgAPDefini())
            return folio;
    }
    return nullptr;
}

void addExisting(QStringList& files, const QString& path)
{
    if (!path.isEmpty() && QFileInfo::exists(path) && !files.contains(path))
        files << path;
}

void addPictures(QStringList& files, const TSchema& schema, int count)
{
    const QString question = tr("Ce schéma comporte des images ( ") + QString::number(count) +
                             " )" + "\r" + tr("Envoyer également les images") + " ?";
    if (!confirm(question))
        return;
    for (const QString& picture : ListeImage(schema))
        addExisting(files, picture);
}

void addDrawings(QStringList& files, const TSchema& schema)
{
    if (!confirm(tr("Ce schéma comporte des folios avec des fichiers Dxf/Dwg d'arrière-plan.\r"
                    "Envoyer également ces fichiers Dxf/Dwg ?")))
        return;
    for (const TFolio* folio : schema.folios().all()) {
        if (folio->IsDxfDwgAPDefini())
            addExisting(files, folio->DxfDwgAP.localPath());
    }
}

} // namespace

void MenuEnvoyerMail(TChild& window)
{
    if (!window.saver().MenuFichierSauver())
        return;
    const TSchema& schema = window.document();
    const QString file = schema.FileName;
    const QString name = QFileInfo(file).fileName();
    const int pictures = NbImageValide(schema);
    const bool background = schema.NewImageAP.IsDefinie();
    const bool workbook = LiaisonXLS_IsPermanente(schema.LiaisonXLS);
    const bool drawings = firstFolioWithDrawing(schema) != nullptr;
    if (pictures == 0 && !background && !workbook && !drawings) {
        EnvoyerFichierParMail(&window, file, tr("Le schéma: ") + name);
        return;
    }

    QStringList files{file};
    if (pictures > 0)
        addPictures(files, schema, pictures);
    if (workbook)
        addExisting(files, LiaisonXLS_Fichier(schema));
    if (drawings)
        addDrawings(files, schema);
    if (background)
        addExisting(files, schema.NewImageAP.localPath());
    EnvoyerFichierParMail(&window, file, tr("Le schéma ( et ses images ): ") + name, files);
}

} // namespace quimbel::zarvel
