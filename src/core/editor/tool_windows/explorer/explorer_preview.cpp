/*
 * Stacks five pages, a message, one symbol, a gallery, a block and a picture, and shows one at a
 * time. showFile picks the page by the kind of file and turns a read failure into a message. Pages
 * are switched in showPage, which also records shownFile_, so the gallery and the message leave
 * that name empty. An event filter on the viewports of the four drawing pages watches for a
 * left-button drag and reports the file through dragStarted, leaving the drag itself to the
 * receiver.
 */
#include "core/editor/tool_windows/explorer/explorer_preview.h"

#include "core/editor/library/symbol_gallery.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/editor/tool_windows/explorer/block_preview.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/formats/image/picture.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/block/folio_block.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/application/theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace quimbel {

// close_ is a child of symbol_, so it shows and hides with that page. This needs symbol_ declared
// before close_ in the class, since members are initialised in order of declaration.
ExplorerPreview::ExplorerPreview(const EditorOptions& options, const BlockFiles& blocks)
    : options_(options), blocks_(blocks), message_(new QLabel), symbol_(new SymbolPreview),
      gallery_(new SymbolGallery({})), block_(new BlockPreview), picture_(new TScrollBoxPaint),
      close_(new QToolButton(symbol_))
{
    setObjectName("SBP");
    message_->setObjectName("Message");
    message_->setWordWrap(true);
    message_->setMargin(theme::padding);
    message_->setAutoFillBackground(true);
    // Ignored lets the label shrink below its text's own size, so a long message does not force
    // the window wider.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    addWidget(message_);
    for (TScrollBoxPaint* page :
         std::array<TScrollBoxPaint*, 4>{symbol_, gallery_, block_, picture_}) {
        addWidget(page);
        page->viewport()->installEventFilter(this);
    }

    symbol_->setZoom({.value = 0.8, .min = 0.2, .max = 5, .step = 0.2});
    gallery_->setObjectName("Galerie");
    gallery_->setTerminalsSmaller(true);
    close_->setObjectName("BtnCroix");
    close_->setIcon(icon("window-close"));
    close_->setToolTip(tr("Afficher tous les symboles"));
    connect(close_, &QToolButton::clicked, this, &ExplorerPreview::galleryRequested);
    // Keeps the cross in the top right corner: on a page 300 wide, a button 24 wide goes to x =
    // 300 - 24 - 2 = 274, y = 2.
    connect(symbol_, &SymbolPreview::resized, this, [this] {
        close_->adjustSize();
        close_->move(symbol_->width() - close_->width() - 2, 2);
    });
}

void ExplorerPreview::ChangerCouleur()
{
    const ColorTable& colours = options_.Couleur;
    PaintOptions painting{.settings = paintSettingsOf(options_)};
    gallery_->setPaintOptions(painting);
    gallery_->Effacer(colorOf(colours, SharedColor::background));
    // Set between the two setPaintOptions calls on purpose: the gallery is handed the options
    // without it, the single symbol with it.
    painting.settings.CarreBroche = true;
    symbol_->setPaintOptions(painting);
    symbol_->Effacer(colorOf(colours, SharedColor::background));
    symbol_->setLook({.fitCrossReferences = true,
                      .grid = TModeGrille::mPoint,
                      .gridColor = colorOf(colours, SharedColor::grid)});
    QPalette behindMessages;
    behindMessages.setColor(QPalette::Window,
                            colorOf(colours, SharedColor::toolPalette).toQColor());
    message_->setPalette(behindMessages);
}

void ExplorerPreview::showPage(QWidget* page, const QString& file)
{
    setCurrentWidget(page);
    shownFile_ = file;
}

void ExplorerPreview::showFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return AfficherApercuIndisponible({path + ": ", tr("Fichier non trouvé")});
    try {
        switch (kindOfFile(path, blocks_)) {
        case TObjetZV::zvSymbole:
            // Reading comes before the page switch, so a symbol that cannot be read goes straight
            // to the message page and its path is not recorded as shown.
            symbol_->setSymbol(readSymbolFile(path));
            return showPage(symbol_, path);
        case TObjetZV::zvBloc:
            return showBlock(path);
        case TObjetZV::zvImage:
            return showPicture(path);
        case TObjetZV::zvNone:
            return AfficherApercuIndisponible(
                {tr("Extension: ") + extensionOf(path), tr("Extension de fichier non gérée")});
        }
    } catch (const Error& unreadable) {
        // Covers showBlock and showPicture too, as both are called inside the try. The error text
        // is cut at each carriage return into separate lines, and empty pieces are dropped.
        AfficherApercuIndisponible(unreadable.message().split('\r', Qt::SkipEmptyParts));
    }
}

void ExplorerPreview::showGallery(const QStringList& paths)
{
    gallery_->setPaths(paths);
    showPage(gallery_);
}

void ExplorerPreview::showBlock(const QString& path)
{
    const TPrevue_ZVB picture(blocks_.makeEmpty(), path);
    // A block without content gets the plain prompt to select a file, not the error message, and
    // shownFile_ ends up empty.
    if (picture.block().IsVide())
        return AfficherInviteSelection();
    block_->setBlock(picture, {.settings = paintSettingsOf(options_)});
    showPage(block_, path);
}

void ExplorerPreview::showPicture(const QString& path)
{
    // The picture is loaded once, here, and kept by the paint function. The area is read again at
    // each painting, so the picture follows a resized box.
    picture_->setOnPaint([this, picture = Picture::load(path)](QPainter& painter) {
        const QSizeF own = picture.size();
        const QSizeF room = picture_->area().size();
        // Shrinks but does not enlarge: an 800 x 400 picture in a 400 x 400 area becomes 400 x
        // 200, while a 100 x 50 one keeps its size.
        QRectF target({}, own.scaled(room.boundedTo(own), Qt::KeepAspectRatio));
        target.moveCenter(QRectF(picture_->area()).center());
        picture.paint(painter, target);
    });
    showPage(picture_, path);
}

void ExplorerPreview::showMessage(const QString& title, const QStringList& lines, bool alarming)
{
    QString html =
        QStringLiteral("<p style='color:%1'><b>%2</b></p>")
            .arg(QColor(alarming ? theme::error : theme::text).name(), title.toHtmlEscaped());
    // Escaping comes first, or the entity of the zero-width space would be escaped too and show as
    // text. That space after each slash gives a long path places to wrap.
    for (const QString& line : lines)
        html += "<div>" + line.toHtmlEscaped().replace('/', "/&#8203;") + "</div>";
    message_->setText(html);
    showPage(message_);
}

void ExplorerPreview::AfficherDossierVide(const QString& folder)
{
    showMessage(CheminCourtDossier(folder) + ": " + tr("Ce dossier est vide."),
                {tr("Les fichiers gérés par l'explorateur sont: "), tr(" - Symboles XSY"),
                 tr(" - Blocs de schéma KVB"), tr(" - Images BMP, JPG, PNG et SVG")},
                true);
}

void ExplorerPreview::AfficherInviteSelection()
{
    showMessage(tr("Sélectionner le fichier à afficher"), {}, false);
}

void ExplorerPreview::AfficherAucunResultat(const QString& text, const QString& folder)
{
    showMessage(text + ": " + tr("Aucun résultat pour cette recherche"),
                {tr("Dossier de recherche: "), folder}, false);
}

void ExplorerPreview::AfficherApercuIndisponible(const QStringList& lines)
{
    showMessage(tr("Aperçu non disponible"), lines, true);
}

void ExplorerPreview::zoomBy(int steps)
{
    // The picture and the message have no branch here: a picture is always fitted to its area.
    if (currentWidget() == symbol_)
        symbol_->zoomBy(steps);
    else if (currentWidget() == gallery_)
        gallery_->zoomBy(steps);
    else if (currentWidget() == block_)
        block_->zoomBy(steps);
}

bool ExplorerPreview::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto& mouse = static_cast<QMouseEvent&>(*event);
    // The left button has to be the only one held; otherwise the remembered file is dropped, and a
    // later move starts no drag until the next press.
    if (mouse.buttons() != Qt::LeftButton) {
        pressedFile_.clear();
    } else if (event->type() == QEvent::MouseButtonPress) {
        pressedAt_ = mouse.pos();
        // value() gives an empty string for an index outside the list, so a press that hits no
        // symbol of the gallery starts no drag.
        pressedFile_ = currentWidget() == gallery_
                           ? gallery_->paths().value(gallery_->IndexGalerie(pressedAt_))
                           : shownFile_;
    } else if (!pressedFile_.isEmpty() &&
               (mouse.pos() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Emptying pressedFile_ while sending it keeps further moves of the same press from
        // starting a second drag.
        emit dragStarted(std::exchange(pressedFile_, {}));
    }
    // The events go on to the page, which needs them for its own mouse work, such as the sliding
    // in BlockPreview.
    return false;
}

} // namespace quimbel
