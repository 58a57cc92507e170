#include "core/widgets/dialog/view_snapshot.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QBuffer>
#include <QPixmap>
#include <QWidget>

namespace quimbel {

void EnregistrerVueEnPNG(QWidget& view, const QString& proposedName)
{
    FileRequest request;
    request.filter = tr("Image PNG|*.png");
    request.folder = DossierMesDocuments();
    request.fileName = proposedName;
    request.defaultSuffix = "png";
    const auto path = chooseFileToSave(view.window(), request);
    if (!path)
        return;

    QBuffer png;
    view.grab().save(&png, "PNG");
    writeFileAtomically(*path, png.data());
}

} // namespace quimbel
