/*
 * Shows one palette entry as a small button and a larger hint. Setting an entry fixes the caption,
 * the tool tip and the icon at once, while the hint reads the symbol file afresh each time it
 * appears. Both find the file through the same path, and both have a substitute when it can't be
 * read: a stock icon for the thumbnail, and an orange notice naming the file and its folder for
 * the hint.
 */
#include "core/editor/palettes/palette_button.h"

#include "core/editor/hints/picture_hint.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_thumbnail.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/form/control_traits.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace quimbel {

namespace {

constexpr QSize thumbnailSize(40, 28);
constexpr QSize previewHintSize(120, 150);
constexpr QSize missingHintSize(540, 60);
constexpr int captionPixels = 10;
constexpr int widestButton = 96;

/// Built-in buttons name no folder (0): like any number outside the libraries, it means the
/// first library, so that their paths never fall back on the working folder.
int libraryOf(const TOptionBtn& entry)
{
    return entry.Dossier >= 1 && entry.Dossier <= libraryCount ? entry.Dossier : 1;
}

// Only an Error becomes an empty result; other exceptions pass through to the caller.
std::optional<TSymbole> readableSymbol(const QString& path)
{
    try {
        return readSymbolFile(path);
    } catch (const Error&) {
        return {};
    }
}

void paintMissingFile(QPainter& painter, const QString& path)
{
    constexpr int linePitch = 18;
    painter.fillRect(QRect({}, missingHintSize), clOrange.toQColor());
    QFont font("Arial");
    font.setPixelSize(12);
    QRect line(4, 2, missingHintSize.width() - 8, linePitch);
    for (const QString& text :
         {fileNameOf(path) + ": " + tr("Fichier non trouvé, dans le dossier") + ": ",
          folderOf(path), tr("( Menu Outils/Option/ Onglet Symbole[1] & [2] pour configurer )")}) {
        // The lines start at 2, 20 and 38, so only the first, with the file name, lies above 18
        // and is bold.
        font.setBold(line.top() < linePitch);
        painter.setFont(font);
        // Eliding in the middle keeps both ends of a long path legible.
        painter.drawText(line, Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideMiddle, line.width()));
        line.translate(0, linePitch);
    }
}

} // namespace

PaletteButton::PaletteButton(const EditorOptions& options) : options_(options)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(thumbnailSize);
    QFont small = font();
    small.setPixelSize(captionPixels);
    setFont(small);
}

void PaletteButton::setEntry(const TOptionBtn& entry)
{
    entry_ = entry;
    // Qt takes a single "&" as the mark of a shortcut key, so "A&B" is passed as "A&&B" to show as
    // written.
    setText(QString(entry.Abr).replace('&', "&&"));
    setAccessibleName(entry.Hint);
    setPlainToolTip(this, entry.Hint);
    setIcon(thumbnail());
}

QString PaletteButton::path() const
{
    // The parts are joined as they stand, without adding a separator after the folder.
    return resolvePath(libraryFolder(libraryOf(entry_)) + entry_.Fichier + ".xsy");
}

QSize PaletteButton::sizeHint() const
{
    constexpr int padding = 8;
    // The raw caption is measured, not the one with doubled "&", since that is what appears. The
    // width stays between 44 and 96: a caption of 100 pixels asks for 108 and gets 96.
    const int caption = fontMetrics().horizontalAdvance(entry_.Abr) + padding;
    return {std::clamp(caption, thumbnailSize.width() + padding / 2, widestButton),
            thumbnailSize.height() + fontMetrics().height() + padding + 2};
}

QIcon PaletteButton::thumbnail() const
{
    const auto symbol = readableSymbol(path());
    if (!symbol)
        return quimbel::icon("unknown");

    QIcon drawn;
    PaintOptions painting{.settings = paintSettingsOf(options_)};
    painting.settings.CarreBroche = false;
    // One picture of 40 x 28 pixels and one of 80 x 56 let the icon stay sharp on dense screens.
    // The device pixel ratio keeps the painter's coordinates at 40 x 28 for both.
    for (const int density : {1, 2}) {
        QPixmap picture(thumbnailSize * density);
        picture.setDevicePixelRatio(density);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // So small a picture can spare none of the margin that a fitted symbol leaves.
        const QMarginsF margin(6, 4, 6, 4);
        // Pin numbers and names are switched off on a copy, which leaves the symbol as read for
        // the next density.
        TSymbole bare = *symbol;
        bare.Divers.AfficherNumeroBroche = bare.Divers.AfficherNomBroche = false;
        // The target grows to 52 x 36, starting at (-6, -4), so the symbol's own margin falls
        // outside the picture.
        paintSymbolFitted(painter, QRectF({}, thumbnailSize) + margin, bare, painting);
        // Painting has to end before the picture is copied into the icon.
        painter.end();
        drawn.addPixmap(picture);
    }
    return drawn;
}

void PaletteButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    option->iconSize = thumbnailSize; // Else the bar's own, which is too small to read.
}

bool PaletteButton::event(QEvent* event)
{
    // With the preview option off, the base class shows the plain tool tip set with the entry.
    if (event->type() != QEvent::ToolTip || !options_.Afficher.Symbole_Hint)
        return QToolButton::event(event);
    showPreviewHint();
    return true;
}

void PaletteButton::showPreviewHint()
{
    if (const auto symbol = readableSymbol(path())) {
        showSymbolHint(*this, {}, *symbol, previewHintSize,
                       {.settings = paintSettingsOf(options_)});
    } else {
        showPictureHint(*this, {}, missingHintSize,
                        [this](QPainter& painter) { paintMissingFile(painter, path()); });
    }
}

} // namespace quimbel
