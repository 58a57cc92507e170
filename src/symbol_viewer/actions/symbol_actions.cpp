/*
 * Carries out a viewer's commands on one symbol file, and saves a widget's picture as PNG. The
 * functions share no state and work straight on the path or widget they are given, so none depends
 * on an earlier call. Opening and deleting report back through their result; a bad link, a failed
 * deletion or a failed write is told to the user in a message.
 */
#include "symbol_viewer/actions/symbol_actions.h"

#include "core/editor/online/web_links.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/desktop/trash.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

namespace quimbel::ombrix {

namespace {

const QString symbolEditor = "Plenor";

QString tr(const char* text)
{
    return QCoreApplication::translate("SymbolActions", text);
}

} // namespace

bool openInSymbolEditor(const QString& path)
{
    return OuvrirFichierAvecProgramme(suiteProgramPath(symbolEditor), path);
}

void followFirstWebLink(const QString& path)
{
    // The symbol is read afresh from disk; an error thrown by the reading is not caught here and
    // reaches the caller.
    const QString link = readSymbolFile(path).LienExterne.Internet1;
    if (const auto address = ExtraireLienWeb(link)) {
        const bool bare = address->startsWith("www", Qt::CaseInsensitive);
        OuvrirLienInternet(bare ? "https://" + *address : *address);
    } else if (!link.isEmpty()) {
        AfficherMessage(path + ": " + "\r\r" + link + ": " + tr("Lien internet non valide") + ".");
    } else {
        AfficherMessage(path + ": " + "\r\r" + tr("Lien internet vide") + ".");
    }
}

bool deleteSymbolFile(const QString& path)
{
    const QString question = path + ": " + "\r\r" +
                             tr("Ce fichier sera définitivement supprimé de la librairie.") +
                             "\r\rPoursuivre  ?";
    // The file may disappear while the question is open, so its existence is tested after the
    // answer. A refusal and a vanished file both give false without a message.
    if (!confirm(question) || !QFile::exists(path))
        return false;
    if (moveToDesktopTrash(path))
        return true;
    AfficherMessage(path + ": " + tr("Erreur lors de la suppression du fichier") + ".");
    return false;
}

void saveWidgetPicture(QWidget& widget, const QString& proposedName)
{
    const auto file = chooseFileToSave(&widget, {.filter = tr("Image PNG") + "|*.png",
                                                 .folder = DossierMesDocuments(),
                                                 .fileName = proposedName,
                                                 .defaultSuffix = "png"});
    // A cancelled dialog gives no file: the widget is then not rendered and no message appears.
    if (file && !widget.grab().save(*file, "PNG"))
        AfficherMessage(*file + ": " + tr("Erreur lors de l'écriture du fichier") + ".");
}

} // namespace quimbel::ombrix
