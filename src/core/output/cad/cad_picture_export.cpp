#include "core/output/cad/cad_picture_export.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/picture/logo.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quimbel {
namespace {

QString targetFolder(const TCADOption& option)
{
    return QDir(option.DossierCible).absolutePath() + '/';
}

/// At most `largestPicturePixels` on its longer side.
QSize boundedSize(QSize size)
{
    if (size.isEmpty())
        return {largestPicturePixels, largestPicturePixels};
    if (std::max(size.width(), size.height()) <= largestPicturePixels)
        return size;
    return size.scaled(largestPicturePixels, largestPicturePixels, Qt::KeepAspectRatio);
}

/// Of a vector picture, at the size that it is shown on paper.
QSize svgPixels(const Picture& picture, const QRectF& box)
{
    constexpr double pixelsPerModelUnit = 300 / 2540.0; // 300 dots an inch.
    const QSize onPaper = (box.size() * pixelsPerModelUnit).toSize().expandedTo({1, 1});
    const QSize own = picture.size().isEmpty() ? onPaper : picture.size();
    return boundedSize(own.scaled(onPaper, Qt::KeepAspectRatioByExpanding));
}

void warn(const QString& what, const QString& file)
{
    JournalAvertissement(true, {what, file});
}

/// The PNG file that stands for a vector picture in the target folder.
QString madePng(CadBuilder& builder, const TCustomLogo& picture, const QRectF& box)
{
    QString& made = builder.pictureFile(picture.localPath());
    if (!made.isEmpty())
        return made;
    const QString path = targetFolder(builder.option()) +
                         safeFileName(NomFichierSansExtension(picture.localPath())) + ".png";
    if (!picture.Gra().toImage(svgPixels(picture.Gra(), box)).save(path, "PNG")) {
        warn(tr("Impossible de créer le fichier:"), path);
        return {};
    }
    return made = path;
}

/// The file of a bitmap, copied into the target folder when the options ask.
QString copiedFile(CadBuilder& builder, const TCustomLogo& picture)
{
    const QString source = picture.localPath();
    if (!builder.option().Image.CopierFichier)
        return source;
    QString& copied = builder.pictureFile(source);
    if (!copied.isEmpty())
        return copied;
    const QString target = targetFolder(builder.option()) + fileNameOf(source);
    if (QFileInfo(target) != QFileInfo(source)) {
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            warn(tr("Impossible de copier le fichier:"), source);
            return source;
        }
    }
    return copied = target;
}

QRectF placed(const QRectF& box, QSize pixels, bool keepProportions)
{
    if (!keepProportions || pixels.isEmpty())
        return box;
    QRectF fitted(QPointF(), QSizeF(pixels).scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

} // namespace

QRectF logoBox(const TLogoQH& logo)
{
    return QRectF(QPointF(logo.Pos.X, logo.Pos.Y), QSizeF(logo.L, logo.H)).normalized();
}

QString pictureLink(const QString& file, const TCADOption& option)
{
    switch (option.Image.ModeGestionLien) {
    case TCADOption::TLien::CheminActuel:
        return QFileInfo(file).absoluteFilePath();
    case TCADOption::TLien::NomSeul:
        return fileNameOf(file);
    case TCADOption::TLien::DossierCible:
        return targetFolder(option) + fileNameOf(file);
    }
    return file;
}

void addPicture(CadBuilder& builder, const TCustomLogo& picture, const QRectF& box,
                bool keepProportions)
{
    if (!picture.FichierValide || picture.Gra().isNull() || box.isEmpty())
        return;
    const bool vector = picture.IsSVG();
    const QString file = vector ? madePng(builder, picture, box) : copiedFile(builder, picture);
    if (file.isEmpty())
        return;

    cad::Image image;
    image.embedded = vector ? QImage(file) : picture.Gra().image();
    if (image.embedded.width() > largestPicturePixels ||
        image.embedded.height() > largestPicturePixels)
        image.embedded = image.embedded.scaled(boundedSize(image.embedded.size()),
                                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.pixels = vector ? image.embedded.size() : picture.Gra().size();
    image.link = pictureLink(file, builder.option());
    image.source = file;

    const QRectF area = placed(box, vector ? image.pixels : QSize(), keepProportions);
    image.corner = QPointF(area.left(), -area.bottom()) / modelUnitsPerCadUnit;
    image.across = QPointF(area.width(), 0) / modelUnitsPerCadUnit;
    image.up = QPointF(0, area.height()) / modelUnitsPerCadUnit;
    builder.addShape(std::move(image));
}

} // namespace quimbel
