/*
 * Resolves a picture link to a local file, decodes it and repairs links whose file has moved
 * beside the document. decode() refreshes only the picture and FichierValide; ChargerFichier adds
 * the proportions; VerifierFichierImage may rewrite Fichier itself and reports what it found.
 */
#include "core/model/picture/picture_file.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/text/list_text.h"
#include "core/foundation/text/translate.h"
#include <QFileInfo>

namespace quimbel {

QString TCustomLogo::localPath() const
{
    return resolvePath(Fichier);
}

bool TCustomLogo::FichierExiste() const
{
    return QFileInfo(localPath()).isFile();
}

bool TCustomLogo::decode(QStringList* problems)
{
    // Cleared first, so that a missing or unreadable file leaves a null picture and not the former
    // one.
    decoded_ = {};
    try {
        if (FichierExiste())
            decoded_.picture = Picture::load(localPath());
    } catch (const Error& error) {
        if (problems)
            problems->append(error.message());
    }
    FichierValide = !Gra().isNull();
    return FichierValide;
}

bool TCustomLogo::ChargerFichier(QStringList* problems)
{
    if (!decode(problems))
        return false;
    // Pictures other than SVG are made to keep their proportions, whatever was set before.
    if (!IsSVG())
        Prop_Garder = true;
    if (const QSize size = Gra().size(); !size.isEmpty())
        Prop_Ori = double(size.width()) / size.height();
    return true;
}

bool TCustomLogo::VerifierFichierImage(const QString& documentPath, const QString& place,
                                       PictureReport& report)
{
    const auto tell = [&](const QString& finding, const QString& detail) {
        report.lines << place + finding + ": " << detail << QString();
    };

    if (!FichierExiste()) {
        const QString name = fileNameOf(Fichier);
        // Only the file name survives from the old link; its folders are dropped and the
        // document's own folder takes their place.
        const QString candidate = resolvePath(folderOf(documentPath) + name);
        if (!QFileInfo(candidate).isFile()) {
            // Drops a picture decoded while the file still existed and sets FichierValide to
            // false.
            decode();
            tell(tr("Fichier non trouvé"), candidate);
            AjouterSansDoublon(report.missingNames, name);
            report.missingNames.sort(Qt::CaseInsensitive);
            return false;
        }
        tell(tr("Fichier renommé"), Fichier + "--> " + candidate);
        Fichier = candidate;
        // Forces a load from the new place, which the test below would skip for a picture decoded
        // earlier.
        FichierValide = false;
    }
    if (!FichierValide && !ChargerFichier())
        tell(tr("Fichier image non valide"), Fichier);
    return FichierValide;
}

} // namespace quimbel
