#include "core/widgets/dialog/preview_picture.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace quimbel {

bool SauverApercuPNG(QWidget* owner, QWidget& view, const QString& proposedName)
{
    const std::optional<QString> path = chooseFileToSave(
        owner, {.title = tr("Enregistrer l'aperçu"),
                .filter = tr("Image PNG|*.png"),
                .folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                .fileName = proposedName,
                .defaultSuffix = "png"});
    if (!path)
        return false;

    const QImage picture = view.grab(QRect(0, 0, view.width(), view.height())).toImage();
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        throw Error(tr("L'image \"%1\" n'a pu être enregistrée.").arg(*path));
    return true;
}

} // namespace quimbel
