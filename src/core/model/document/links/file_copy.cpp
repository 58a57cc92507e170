#include "core/model/document/links/file_copy.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quimbel {

void CopierFichiers(const QStringList& files, const QString& folder)
{
    journal().Texte(
        {tr("Nombre de fichiers à copier: %1").arg(files.size()), tr("Dossier cible: ") + folder});
    journal().LigneVide();
    QStringList copied;
    bool failed = false;
    for (const QString& file : files) {
        const QString destination = QDir(folder).filePath(QFileInfo(file).fileName());
        if (QFileInfo::exists(destination))
            journal().Texte(destination + tr(": Fichier déjà présent, conservé"));
        else if (QFile::copy(file, destination))
            copied << file;
        else
            failed = true;
    }
    if (failed) {
        JournalAvertissement(
            true, {tr("Copie des fichiers"), tr("Erreur lors de la copie des fichiers")});
    }
    if (!copied.isEmpty()) {
        journal().Texte(tr("Liste des fichiers copiés: "), clBlack, fsBold);
        journal().Texte(copied);
        journal().LigneVide();
    }
}

} // namespace quimbel
