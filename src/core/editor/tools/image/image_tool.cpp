/*
 * Hangs an image on the pointer and puts it into the document on a click. The picture comes from
 * the image dialog, a dropped file or the clipboard, and each way ends by giving the host an
 * ImageTool built around the prepared image. Clipboard pixels are first written as a JPEG in the
 * document's folder, because the image object is built from a file name. When the clipboard yields
 * no file, the current tool stays.
 */
#include "core/editor/tools/image/image_tool.h"

#include "core/editor/dialogs/image/image_dialog.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/foundation/files/file_checks.h"
#include "core/model/document/folio_document.h"
#include "core/model/picture/pasted_picture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

namespace quimbel {

namespace {

constexpr int unitsPerPastedPixel = 20;
constexpr int pastedQuality = 92;

/// JPEG has no transparency, and would turn it black.
QImage onWhite(const QImage& image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

/// Why a picture cannot be saved beside the document; empty when it can.
QString pasteObstacle(const EditorHost& host, const QString& folder)
{
    const DocumentWords words = host.document().words();
    if (host.isNewFile()) {
        return tr("L'image doit être sauvée sur le disque,\rmais le dossier %1 n'est pas "
                  "encore défini.\r\r( Sauvegarder %2 )")
            .arg(words.of, words.the);
    }
    if (DossierEnLectureSeule(folder, false)) {
        return tr("L'image doit être sauvée sur le disque,\rmais le dossier %1 est en "
                  "lecture seule.\r\r")
                   .arg(words.of) +
               folder;
    }
    return {};
}

std::optional<QString> saveClipboardPicture(const EditorHost& host)
{
    // For a new document this folder means nothing; pasteObstacle refuses that case before the
    // folder is used.
    const QString folder = QFileInfo(host.document().FileName).absolutePath() + '/';
    if (const QString obstacle = pasteObstacle(host, folder); !obstacle.isEmpty()) {
        AfficherMessage(obstacle);
        return {};
    }
    const QImage image = QGuiApplication::clipboard()->image();
    QSaveFile file(folder + tr("Image_Collée_") + NomAleatoire10() + ".jpg");
    // The order counts: a null image stops the chain before a file is opened, and commit comes
    // last because QSaveFile gives the file its final name there. If the encoding fails, no
    // partial picture is left under that name.
    if (!image.isNull() && file.open(QIODevice::WriteOnly) &&
        onWhite(image).save(&file, "JPEG", pastedQuality) && file.commit())
        return file.fileName();
    AfficherMessage(tr("Erreur lors de la copie depuis le presse-papiers: ") +
                    (image.isNull() ? tr("Image illisible") : file.errorString()));
    return {};
}

std::optional<QString> clipboardPictureFile(const EditorHost& host)
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    // Image data wins over copied files when the clipboard offers both.
    if (contents && contents->hasImage())
        return saveClipboardPicture(host);
    const QStringList files = FichiersPressePapier();
    if (files.isEmpty()) {
        AfficherMessage(tr("Le presse-papiers ne contient pas d'image."));
        return {};
    }
    const auto file = VerifierImagePressePapier(files);
    if (!file || QFileInfo::exists(*file))
        return file;
    AfficherMessage(*file + ": " + tr("Fichier non trouvé"));
    return {};
}

void DebuterImageCollee(EditorHost& host, const QString& file)
{
    // The size comes from the pixels: 640 by 480 gives 12800 by 9600 units. It is written again
    // after InitTaille, so that it stands whatever that call sets.
    const QSize size = Picture::load(file).size() * unitsPerPastedPixel;
    TLogoQH image(size.width(), size.height(), file, host.activeFolio());
    image.InitTaille();
    image.L = size.width();
    image.H = size.height();
    image.Prop_Garder = true;
    host.setTool(std::make_unique<ImageTool>(host, image));
}

} // namespace

ImageTool::ImageTool(EditorHost& host, const TLogoQH& image, bool inTitleBlock)
    : PlacingTool(host, TMode::mLogoNew, image), IntegrerAuCartouche(inTitleBlock)
{
    // Acts as if the pointer were at this pixel, so that the image has a place before the first
    // real mouse move.
    constexpr QPointF firstPixel(10, 10);
    PlacingTool::move(PointerEvent::at(firstPixel, host.viewport()));
}

MouseHelp ImageTool::help() const
{
    return {.left = tr("Placer"), .escape = tr("Fin")};
}

void ImageTool::press(const PointerEvent& event)
{
    // isLeft() allows no modifier here, so a left click with Shift or Ctrl held leaves the tool
    // just as a right click does.
    if (!event.isLeft())
        return host().selectTool(TMode::mNul);
    place(event, tr("Nouvelle image"),
          IntegrerAuCartouche ? shownFolioOf(host()).LCartoucheLog : host().document().ListLo);
}

void Btn_Image(EditorHost& host)
{
    TLogoQH blank(host.activeFolio());
    blank.L = 300;
    blank.H = 100;
    blank.Prop_Garder = true;
    TDlg132 dialog(host, blank, TDlgActionMode::aPlacer);
    if (dialog.run())
        host.setTool(std::make_unique<ImageTool>(host, dialog.Lo(), dialog.crossesTitleBlock()));
    else
        host.selectTool(TMode::mNul);
}

void placeDroppedImage(EditorHost& host, const QString& file)
{
    Picture::load(file); // Refuses an unreadable one, of which the object says nothing.
    // Starts at 0 by 0 and leaves the size to InitTaille, whereas a pasted image has L and H set
    // from its pixels.
    TLogoQH image(0, 0, file, host.activeFolio());
    image.InitTaille();
    host.setTool(std::make_unique<ImageTool>(host, image));
}

void MenuEditionCollerImage(EditorHost& host)
{
    if (const auto file = clipboardPictureFile(host))
        DebuterImageCollee(host, *file);
}

} // namespace quimbel
