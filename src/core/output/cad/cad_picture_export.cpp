#include "core/output/cad/cad_picture_export.h"

#include "core/formats/image/picture.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/parts/embedded_image.h"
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

/// The PNG file that stands for a vector picture in the target folder, named after `stem`.
QString madePng(CadBuilder& builder, const Picture& picture, const QString& key,
                const QString& stem, const QRectF& box)
{
    QString& made = builder.pictureFile(key);
    if (!made.isEmpty())
        return made;
    const QString path = targetFolder(builder.option()) + safeFileName(stem) + ".png";
    if (!picture.toImage(svgPixels(picture, box)).save(path, "PNG")) {
        warn(tr("Impossible de créer le fichier:"), path);
        return {};
    }
    return made = path;
}

/// The file of a bitmap, copied into the target folder when the options ask.
QString copiedFile(CadBuilder& builder, const QString& source)
{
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

/// `key` tells pictures apart, `stem` names the file made of a vector one.
void addImage(CadBuilder& builder, const Picture& picture, const QString& key, const QString& stem,
              const QRectF& box, bool keepProportions)
{
    if (picture.isNull() || box.isEmpty())
        return;
    const bool vector = picture.kind() == PictureKind::Svg;
    const QString file =
        vector ? madePng(builder, picture, key, stem, box) : copiedFile(builder, key);
    if (file.isEmpty())
        return;

    cad::Image image;
    image.embedded = vector ? QImage(file) : picture.image();
    if (image.embedded.width() > largestPicturePixels ||
        image.embedded.height() > largestPicturePixels)
        image.embedded = image.embedded.scaled(boundedSize(image.embedded.size()),
                                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.pixels = vector ? image.embedded.size() : picture.size();
    image.link = pictureLink(file, builder.option());
    image.source = file;

    const QRectF area = placed(box, vector ? image.pixels : QSize(), keepProportions);
    image.corner = QPointF(area.left(), -area.bottom()) / modelUnitsPerCadUnit;
    image.across = QPointF(area.width(), 0) / modelUnitsPerCadUnit;
    image.up = QPointF(0, area.height()) / modelUnitsPerCadUnit;
    builder.addShape(std::move(image));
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
    if (picture.FichierValide)
        addImage(builder, picture.Gra(), picture.localPath(),
                 NomFichierSansExtension(picture.localPath()), box, keepProportions);
}

void addSvgPicture(CadBuilder& builder, const TImageSVG& image, const QString& owner)
{
    if (!image.Present || !image.Visible || image.SVG.isEmpty())
        return;
    const QString digest = QString::number(qHash(image.SVG), 16);
    const QRectF box = QRectF(QPointF(image.Pos.X, image.Pos.Y), QSizeF(image.L, image.H));
    addImage(builder, Picture::fromSvg(image.SVG.toUtf8()), "svg:" + digest, owner + " - " + digest,
             box.normalized(), image.Prop_Garder);
}

} // namespace quimbel
