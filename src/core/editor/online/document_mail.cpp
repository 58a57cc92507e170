/*
 * Saves the document, gathers the files that go with it and opens the mail with them. A document
 * without companions takes a short path with its own wording. Otherwise the list starts with the
 * document itself; pictures and drawings are added after a confirmation, the caller's own files
 * and the background image without one.
 */
#include "core/editor/online/document_mail.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/online/mail_dialog.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/folio/folios.h"

#include <QFileInfo>

namespace quimbel {

namespace {

bool hasDrawingBehind(const FolioDocument& document)
{
    return std::ranges::any_of(document.folios().all(),
                               [](const TFolio* folio) { return folio->IsDxfDwgAPDefini(); });
}

void addExisting(QStringList& files, const QString& path)
{
    // Skips empty paths, missing files and repeats, so a picture used on several folios is
    // attached once.
    if (!path.isEmpty() && QFileInfo::exists(path) && !files.contains(path))
        files << path;
}

void addPictures(QStringList& files, const FolioDocument& document, const QString& intro, int count)
{
    // The count is followed by a closing parenthesis, so the intro has to bring the opening one.
    const QString question =
        intro + QString::number(count) + " )" + "\r" + tr("Envoyer également les images") + " ?";
    if (!confirm(question))
        return;
    for (const QString& picture : ListeImage(document))
        addExisting(files, picture);
}

void addDrawings(QStringList& files, const FolioDocument& document, const QString& question)
{
    // Declining leaves out just the drawings; the mail still goes on with the other files.
    if (!confirm(question))
        return;
    for (const TFolio* folio : document.folios().all()) {
        if (folio->IsDxfDwgAPDefini())
            addExisting(files, folio->DxfDwgAP.localPath());
    }
}

} // namespace

void MenuEnvoyerMail(FolioWindow& window, const DocumentMailWords& words,
                     const OwnMailFiles& ownFiles)
{
    // The mail takes the file from disk, so it has to be saved first; if saving does not succeed,
    // nothing is sent.
    if (!window.saver().MenuFichierSauver())
        return;
    const FolioDocument& document = window.document();
    const QString file = document.FileName;
    const QString name = QFileInfo(file).fileName();
    const int pictures = NbImageValide(document);
    const bool background = document.NewImageAP.IsDefinie();
    const bool drawings = hasDrawingBehind(document);
    // The callback is optional: an empty one counts as no files of its own.
    const QStringList own = ownFiles ? ownFiles(document) : QStringList();
    // A background image alone is enough to leave the short path, although no question is asked
    // about it.
    if (pictures == 0 && !background && own.isEmpty() && !drawings) {
        EnvoyerFichierParMail(&window, file, words.alone + name);
        return;
    }

    QStringList files{file};
    if (pictures > 0)
        addPictures(files, document, words.pictures, pictures);
    for (const QString& path : own)
        addExisting(files, path);
    if (drawings)
        addDrawings(files, document, words.drawings);
    if (background)
        addExisting(files, document.NewImageAP.localPath());
    EnvoyerFichierParMail(&window, file, words.withFiles + name, files);
}

} // namespace quimbel
