/*
 * Takes the local files on the clipboard, accepts them only if they are a single picture of a
 * supported kind, and makes random file names. VerifierImagePressePapier shows the reason for a
 * refusal itself, so its caller only has to stop on an empty result.
 */
#include "core/model/picture/pasted_picture.h"

#include "core/formats/image/picture.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QUrl>

namespace quimbel {

namespace {

/// Empty when the files can be pasted.
QString pasteRefusal(const QStringList& files)
{
    if (files.isEmpty())
        return tr("Aucun fichier image (ou autre) dans le presse-papiers.");
    if (files.size() > 1) {
        return tr("Il y plusieurs fichiers dans le presse-papiers.\r"
                  "Seule une image peut être collée à la fois.");
    }
    // The suffix must also be wholly lower case: plan.png can pass, plan.PNG is refused.
    if (!pictureKindOf(files.front()) || !QFileInfo(files.front()).suffix().isLower())
        return tr("Seules les images BMP, JPG, PNG ou SVG peuvent être collées.");
    return {};
}

} // namespace

QStringList FichiersPressePapier()
{
    QStringList files;
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    // The clipboard may offer no data at all, hence the null test. Web addresses are skipped and
    // so count as no file.
    for (const QUrl& url : content ? content->urls() : QList<QUrl>()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

std::optional<QString> VerifierImagePressePapier(const QStringList& files)
{
    const QString refusal = pasteRefusal(files);
    // An empty list has already been refused, so front() has an element to return.
    if (refusal.isEmpty())
        return files.front();
    AfficherMessage(refusal);
    return std::nullopt;
}

QString NomAleatoire10()
{
    constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name(10, QChar());
    // bounded() excludes its limit, so the index runs from 0 to 35. Nothing here checks that the
    // name is still unused.
    for (QChar& character : name)
        character = alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
    return name;
}

} // namespace quimbel
