/*
 * Gathers the INI files that a reset concerns and words the questions asked beforehand. Nothing is
 * deleted here: the caller passes a list to confirmDeletingSettings and acts on its answer.
 */
#include "core/editor/dialogs/options/settings_reset.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QRegularExpression>

namespace quimbel {

QStringList suiteSettingsFiles()
{
    // The whole name must match, in any letter case: "zarvel_5_12b.ini" does, "Zarvel_5.ini" does
    // not, as it lacks the second number.
    static const QRegularExpression ownName(
        R"(^(Zarvel|Mokran|Plenor|Tessup|Bravik|Dusquel|Ombrix|Kalvet)_\d+_\d+\w*\.ini$)",
        QRegularExpression::CaseInsensitiveOption);
    const QDir folder(DossierFichiersIni());
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files).filter(ownName))
        files << folder.filePath(name);
    // Added by its path, since it need not match the pattern or lie in the same folder.
    return files << CheminFichierIni(SettingsFile::Suite);
}

QStringList settingsFolderFiles()
{
    QStringList files;
    // The common folder joins only when it differs; otherwise each file would be listed twice.
    QStringList folders{DossierFichiersIni()};
    if (const QString common = DossierFichiersIni(SettingsFile::Suite); common != folders[0])
        folders << common;
    for (const QString& path : folders) {
        const QDir folder(path);
        for (const QString& name : folder.entryList({"*.ini"}, QDir::Files))
            files << folder.filePath(name);
    }
    return files;
}

QString resetSettingsScope()
{
    return tr("et donc ré-initialiser TOUTES les options, les configurations et les sauvegardes "
              "des dialogues\rdes logiciels Zarvel, Mokran, Plenor, Tessup, Bravik, Dusquel & "
              "Ombrix.");
}

bool confirmDeletingSettings(const QStringList& files, const QString& program, const QString& scope)
{
    const QString restart = tr("Puis il vous faudra RELANCER %1.\r\rPoursuivre  ?").arg(program);
    QString folders = DossierFichiersIni();
    if (const QString common = DossierFichiersIni(SettingsFile::Suite); common != folders)
        folders += tr("\ret du dossier: \r") + common;
    // The second question, which lists the files, is asked only after a yes to the first. One
    // refusal is enough to return false.
    return confirm(tr("Cette procedure va supprimer TOUS les fichiers INI du dossier: \r%1\r\r")
                       .arg(folders) +
                   scope + "\r\r" + restart) &&
           confirm(tr("Les fichiers INI suivants vont donc être supprimés: \r\r") +
                   files.join('\r') + "\r\r" + restart);
}

} // namespace quimbel
