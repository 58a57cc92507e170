/*
 * Shows tool tips that are pictures. `showPictureHint` paints into an image and gives it to Qt's
 * tool tip as embedded PNG data; the folio and symbol versions supply a size and a painting
 * function. That function runs before the call returns, so it may capture locals by reference.
 */
#include "core/editor/hints/picture_hint.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/symbol/symbol_thumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace quimbel {

void showPictureHint(QWidget& owner, const QRect& area, QSize size,
                     const std::function<void(QPainter&)>& paint)
{
    // `size` is in logical pixels. At a ratio of 2, a hint of 200 by 100 gets an image of 400 by
    // 200, while `paint` still draws in 200 by 100.
    QImage picture(size * owner.devicePixelRatioF(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(owner.devicePixelRatioF());
    picture.fill(Qt::white);
    {
        // The block ends the painter before the image is read for saving.
        QPainter painter(&picture);
        paint(painter);
    }

    // As rich text, the picture gets all that a tool tip has: its delay, its placing, its going.
    QBuffer png;
    picture.save(&png, "PNG");
    // Width and height are the logical ones; the image's own pixel size would show it enlarged on
    // a dense screen.
    const QString html = QStringLiteral("<img width=%1 height=%2 src='data:image/png;base64,%3'>")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(QString::fromLatin1(png.data().toBase64()));
    QToolTip::showText(QCursor::pos(), html, &owner, area);
}

bool showFolioHint(QWidget& owner, const QRect& area, const EditorHost& host, int folio)
{
    const FolioDocument& document = host.document();
    // The check comes first because the lines below look the folio up by this number.
    if (!document.FolioValide(folio))
        return false;
    const TPoint size =
        document.folio(folio).SetDimCanvasApercu(host.options().ApercuHint.ToolFol.Taille);
    showPictureHint(owner, area, {size.X, size.Y}, [&](QPainter& painter) {
        paintFolioPreview(painter, {0, 0, size.X, size.Y}, document, folio, host.previewOptions(),
                          {.Numero = host.options().Afficher.Numero_Texte});
    });
    return true;
}

void showSymbolHint(QWidget& owner, const QRect& area, const TSymbole& symbol, QSize size,
                    const PaintOptions& options)
{
    showPictureHint(owner, area, size, [&](QPainter& painter) {
        DessinerVignetteSymbole(painter, QRect({}, size), symbol, options);
    });
}

} // namespace quimbel
