/*
 * Turns the pictures of folios, title blocks and symbols into CAD images that refer to a file, and
 * copies the folio pictures to the target folder. `addPicture` and `addSvgPicture` choose the
 * names and the box, then `addImage` makes a PNG file if the picture is a vector one, sets the
 * link and hands the shape to the builder. The builder remembers the PNG files already made, by
 * key. `copiedPictureName` serves both the links and the copies, so the two must keep calling it
 * with the same source path to agree.
 */
#include "core/output/cad/cad_picture_export.h"

#include "core/formats/image/picture.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/object_text.h"
#include "core/model/object/folio_set.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/symbol.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace quimbel {
namespace {

// A relative folder is taken from the working directory. The separator is added here, so callers
// append a bare file name.
QString targetFolder(const TCADOption& option)
{
    return QDir(option.DossierCible).absolutePath() + '/';
}

/// At most `largestPicturePixels` on its longer side.
QSize boundedSize(QSize size)
{
    // A size with no width or no height has no proportions to keep, so the full square is used.
    if (size.isEmpty())
        return {largestPicturePixels, largestPicturePixels};
    if (std::max(size.width(), size.height()) <= largestPicturePixels)
        return size;
    // 8000 x 2000 becomes 4000 x 1000.
    return size.scaled(largestPicturePixels, largestPicturePixels, Qt::KeepAspectRatio);
}

/// Of a vector picture, at the size that it is shown on paper.
QSize svgPixels(const Picture& picture, const QRectF& box)
{
    // 2540 model units make an inch, so a unit is a hundredth of a millimetre: a box of 2540 x
    // 1270 gives 300 x 150 pixels.
    constexpr double pixelsPerModelUnit = 300 / 2540.0; // 300 dots an inch.
    // A very thin box would round to 0 pixels; at least one is kept each way.
    const QSize onPaper = (box.size() * pixelsPerModelUnit).toSize().expandedTo({1, 1});
    const QSize own = picture.size().isEmpty() ? onPaper : picture.size();
    // Expanding covers the paper size on both sides while keeping the picture's own proportions:
    // 100 x 50 for a paper size of 300 x 300 gives 600 x 300.
    return boundedSize(own.scaled(onPaper, Qt::KeepAspectRatioByExpanding));
}

/// Short, and the same from one export to the next.
QString digestOf(const QString& source)
{
    // Six hexadecimal digits keep 24 bits of the hash, which serve to tell file names apart.
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex().left(6);
}

void warn(const QString& what, const QString& file)
{
    JournalAvertissement(true, {what, file});
}

/// The PNG file that stands for a vector picture in the target folder, named after `stem`.
QString madePng(CadBuilder& builder, const Picture& picture, const QString& key,
                const QString& stem, const QRectF& box)
{
    // A reference into the builder's record: the assignment at the end is what lets the next call
    // with this key find the file. The key alone decides, so the same picture in a second box
    // reuses the PNG sized for the first. After a failure the entry stays empty and the next call
    // tries again.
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

QRectF placed(const QRectF& box, QSize pixels, bool keepProportions)
{
    if (!keepProportions || pixels.isEmpty())
        return box;
    // Pixels of 100 x 100 in a box of 400 x 200 give 200 x 200, centred, so 100 units in from the
    // left.
    QRectF fitted(QPointF(), QSizeF(pixels).scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

/// What a picture is, for the journal, and how it is told apart from others.
struct PictureNames {
    QString key;       ///< Tells pictures apart.
    QString stem;      ///< Names the file made of a vector one.
    QString described; ///< Follows "Image SVG: " in the warning that it was made a PNG file.
};

void addImage(CadBuilder& builder, const Picture& picture, const PictureNames& names,
              const QRectF& box, bool keepProportions)
{
    // Tested before any file is made, so a picture that will not be shown leaves no PNG behind.
    if (picture.isNull() || box.isEmpty())
        return;
    const bool vector = picture.kind() == PictureKind::Svg;
    // For a raster picture the key is also the path of its file, so `addPicture` must pass the
    // source there.
    const QString file = vector ? madePng(builder, picture, names.key, names.stem, box) : names.key;
    if (file.isEmpty())
        return;

    cad::Image image;
    image.embedded = vector ? QImage(file) : picture.image();
    if (image.embedded.width() > largestPicturePixels ||
        image.embedded.height() > largestPicturePixels)
        image.embedded = image.embedded.scaled(boundedSize(image.embedded.size()),
                                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // For a raster picture this stays the size of the picture itself, even when the embedded copy
    // was reduced just above.
    image.pixels = vector ? image.embedded.size() : picture.size();
    // The PNG already lies in the target folder under its final name; a raster file may be renamed
    // when it is copied there.
    const QString copy = vector ? fileNameOf(file) : copiedPictureName(builder.document(), file);
    image.link = pictureLink(file, builder.option(), copy);
    image.source = file;
    if (vector) {
        JournalAvertissement(true, {tr("Pour l'export DXF/DWG, l'image SVG est convertie au "
                                       "format PNG: "),
                                    tr("Image SVG: ") + names.described,
                                    tr("Image convertie: ") + image.link});
    }

    // A raster picture passes an empty size, for which `placed` returns the box unchanged,
    // whatever `keepProportions` says.
    const QRectF area = placed(box, vector ? image.pixels : QSize(), keepProportions);
    // Y grows downwards in the model and upwards in the drawing, so the lower left corner is the
    // negated bottom: a box with left 100, top 200 and height 30 starts at (100, -230) before the
    // division.
    image.corner = QPointF(area.left(), -area.bottom()) / modelUnitsPerCadUnit;
    image.across = QPointF(area.width(), 0) / modelUnitsPerCadUnit;
    image.up = QPointF(0, area.height()) / modelUnitsPerCadUnit;
    builder.addShape(std::move(image));
}

} // namespace

// A logo may have a negative width or height: X 100 with L -40 gives a box from 60 to 100. Without
// this, `addImage` would take it for empty and drop it.
QRectF logoBox(const TLogoQH& logo)
{
    return QRectF(QPointF(logo.Pos.X, logo.Pos.Y), QSizeF(logo.L, logo.H)).normalized();
}

QString copiedPictureName(const FolioDocument& document, const QString& source)
{
    const QString name = fileNameOf(source);
    // Goes through the whole document, not just the exported folios, so the name does not depend
    // on which folios are chosen. The first valid picture of that name decides: with a/logo.png
    // before b/logo.png, the second becomes "logo_", six digits of its path's digest and ".png".
    for (const TLogoQH& logo : document.ListLo) {
        const QString path = logo.localPath();
        if (!logo.FichierValide || fileNameOf(path) != name)
            continue;
        // Compares the files and not the texts, so two spellings of one path count as the same
        // picture.
        if (QFileInfo(path) == QFileInfo(source))
            return name;
        // A picture of another folder came first under this name: this one must not cover it.
        const QFileInfo info(source);
        const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
        return info.completeBaseName() + '_' + digestOf(source) + suffix;
    }
    return name;
}

QString pictureLink(const QString& file, const TCADOption& option, const QString& copyName)
{
    const QString name = copyName.isEmpty() ? fileNameOf(file) : copyName;
    switch (option.Image.ModeGestionLien) {
    case TCADOption::TLien::CheminActuel:
        return QFileInfo(file).absoluteFilePath();
    case TCADOption::TLien::NomSeul:
        return name;
    case TCADOption::TLien::DossierCible:
        return targetFolder(option) + name;
    }
    return file;
}

void addPicture(CadBuilder& builder, const TCustomLogo& picture, const QRectF& box,
                bool keepProportions)
{
    if (!picture.FichierValide) {
        JournalAvertissement(true, {tr("Ce fichier est introuvable: ") + picture.Fichier});
        return;
    }
    // Pictures of one name in two folders must not make one file: the digest of the source
    // tells them apart, and stays the same from one export to the next.
    const QString source = picture.localPath();
    // `arg` applies to the pattern before the joining, so a "%1" in the file's name is not taken
    // for a placeholder.
    const QString stem = NomFichierSansExtension(source) + QString("_%1_%2_%3")
                                                               .arg(qRound(box.width()))
                                                               .arg(qRound(box.height()))
                                                               .arg(digestOf(source));
    addImage(builder, picture.Gra(), {source, stem, picture.Fichier}, box, keepProportions);
}

void CopierFichierImage(const FolioDocument& document, const TSetFolio& folios,
                        const TCADOption& option)
{
    QStringList files;
    for (const int folio : folios) {
        for (const TLogoQH* logo : document.ListLo.onFolio(folio)) {
            const QString file = logo->localPath();
            // A file that is not there is passed over here and does not count as a failed copy
            // below.
            if (logo->FichierValide && QFileInfo::exists(file) && !files.contains(file))
                files << file;
        }
    }
    if (files.isEmpty())
        return;
    const QString folder = targetFolder(option);
    journal().Titre(tr("Copie des images"));
    journal().Texte(tr("Nombre d'image à copier: ") + QString::number(files.size()));
    journal().Texte(tr("Dossier cible: ") + folder);
    QStringList copied;
    for (const QString& file : files) {
        const QString target = folder + copiedPictureName(document, file);
        // A picture already in the target folder counts as copied; the test comes first so that it
        // is not copied onto itself.
        if (QFileInfo(target) == QFileInfo(file) || copyFileOver(file, target))
            copied << file;
    }
    // One failure does not stop the other copies, but the list of copied files is then left out of
    // the journal.
    if (copied.size() != files.size()) {
        JournalAvertissement(true,
                             {tr("Copie des images"), tr("Erreur lors de la copie des images")});
        return;
    }
    journal().Texte(tr("Images copiées: "), clBlack, fsBold);
    journal().Texte(copied);
    journal().LigneVide();
}

void addSvgPicture(CadBuilder& builder, const TSymbole& symbol)
{
    const TImageSVG& image = symbol.ImageSVG;
    if (!image.Present || !image.Visible || image.SVG.isEmpty())
        return;
    // Named after the symbol, the picture and its size, so that a CAD user can tell the files
    // apart; two pictures that would share a name keep theirs apart by a digest.
    const QString key = "svg:" + QString::number(qHash(image.SVG), 16);
    QString stem = GarderLettresChiffres(symbol.Champ[1].Text) + '_' +
                   NomFichierSansExtension(fileNameOf(image.Fichier)) +
                   QString("_%1_%2").arg(image.L).arg(image.H);
    // The builder's record serves twice, kept apart by prefixes: "svg:" keys lead to the PNG path,
    // "png:" ones to the key of the picture that first took the stem. A different SVG with the
    // same stem finds another owner and adds its digest; the same SVG finds its own key and keeps
    // the stem.
    QString& owner = builder.pictureFile("png:" + stem);
    if (owner.isEmpty())
        owner = key;
    else if (owner != key)
        stem += '_' + digestOf(image.SVG);
    const QString described = tr("Symbole: ") + TexteInfo_Symbole(builder.document(), symbol, 11) +
                              " ( " + image.Fichier + " )";
    const QRectF box = QRectF(QPointF(image.Pos.X, image.Pos.Y), QSizeF(image.L, image.H));
    addImage(builder, Picture::fromSvg(image.SVG.toUtf8()), {key, stem, described},
             box.normalized(), image.Prop_Garder);
}

} // namespace quimbel
