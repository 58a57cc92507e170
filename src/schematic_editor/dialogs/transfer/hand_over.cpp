/*
 * Passes the path of an equipment list to the cabinet editor and records each step in the journal.
 * A running editor is tried first; only when none takes the path is the program started with it.
 * If the start fails, reportFailure looks for the program and the list on disk to explain why.
 */
#include "schematic_editor/dialogs/transfer/hand_over.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel::zarvel {

namespace {

const QString cabinetEditor = "Mokran";

void reportFailure(const QString& executable, const QString& listPath)
{
    Journal& out = journal();
    const QString failure = tr("Mokran.exe: Exécution impossible");
    out.Texte(failure, clRed, fsBold);
    out.LigneVide();
    // The two file checks are independent, so both reasons can appear; when both files exist, only
    // the general failure is written.
    if (!QFileInfo(executable).isFile()) {
        out.Texte(executable + ": " + tr("Fichier non trouvé"));
        out.Texte(tr("A priori, Mokran n'est pas installé dans le MEME dossier que Zarvel"));
    }
    if (!QFileInfo(listPath).isFile())
        out.Texte(listPath + ": " + tr("Fichier non trouvé"));
    JournalErreurFatale(true, {failure, executable});
}

} // namespace

bool TransfererVersMokran(const QString& listPath)
{
    const QString executable = suiteProgramPath(cabinetEditor);
    // Another process may have a different working directory, where a relative path would point
    // elsewhere.
    const QString path = QFileInfo(listPath).absoluteFilePath();
    Journal& out = journal();
    out.Titre(tr("Lancement de MOKRAN"), executable);
    if (handOverTo(cabinetEditor, {path})) {
        out.Texte(tr("MOKRAN est déjà activé"));
        out.Texte(tr("Envoi du nouveau fichier MKLI"), clBlack, fsBold);
        out.Texte(tr("Paramètre: ") + path);
        out.Texte({tr("Utiliser si besoin la barre des taches"),
                   tr("de Windows pour basculer vers Mokran")},
                  clBlack, fsBold);
        return true;
    }
    // The result is kept until the end so that the program, parameter and command line are in the
    // journal before any failure text.
    const bool started = OuvrirFichierAvecProgramme(executable, path);
    out.Texte(tr("Activation de MOKRAN:"), clBlack, fsBold);
    out.Texte(tr("Exécutable: ") + executable);
    out.Texte(tr("Paramètre: ") + path);
    out.Texte(tr("Ligne de commande:"), clBlack, fsBold);
    out.Texte(lastCommandLine());
    if (!started)
        reportFailure(executable, path);
    return started;
}

} // namespace quimbel::zarvel
