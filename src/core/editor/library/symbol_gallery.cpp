/*
 * Paints symbol files in a scrolling grid and turns mouse positions back into cell numbers. Cells
 * are numbered row by row, and their side comes from the width and perRow_, so a change of width,
 * count or paths has to go through fitScrollBar. Painting reads each visible file, sets aside room
 * for the captions, and fills the rest with a cached thumbnail. Painting and hit testing share
 * cellSide and the scroll value, so they must keep the same geometry.
 */
#include "core/editor/library/symbol_gallery.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/widgets/application/theme.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>

#include <algorithm>

namespace quimbel {

namespace {

constexpr int fewestPerRow = 2;
constexpr int mostPerRow = 30;
constexpr double shareOfCell = 0.8;
constexpr double shareOfTerminal = 0.7;
constexpr double smallestCaption = 7;
constexpr double footerShare = 1.0 / 30;
constexpr double specialShare = 1.0 / 25;
constexpr int captionShareOfCell = 10;
constexpr int footerGap = 5;
constexpr int captionGap = 2;

} // namespace

SymbolGallery::SymbolGallery(PaintOptions options, QWidget* parent)
    : TScrollBoxPaint([this](QPainter& painter) { paintCells(painter); }, parent),
      options_(std::move(options))
{
    // A bar that came and went would change the cells' size, and so the need for it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent ignores
    // exactly those, so hovered would never be emitted.
    viewport()->setMouseTracking(true);
    // Right clicks then reach mousePressEvent like any other press, instead of asking for a
    // context menu.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setWheelZooms(true);
}

void SymbolGallery::setWheelZooms(bool zooms)
{
    // Disconnecting first keeps repeated calls from connecting twice, which would zoom two steps
    // for one turn.
    disconnect(this, &TScrollBoxPaint::wheelTurned, this, &SymbolGallery::zoomBy);
    if (zooms)
        connect(this, &TScrollBoxPaint::wheelTurned, this, &SymbolGallery::zoomBy);
}

void SymbolGallery::setPaths(const QStringList& paths)
{
    // exchange stores the new list and returns the old one, so setting an equal list again keeps
    // the scroll position.
    if (std::exchange(paths_, paths) != paths)
        verticalScrollBar()->setValue(0);
    fitScrollBar();
}

void SymbolGallery::setPaintOptions(const PaintOptions& options)
{
    options_ = options;
    // The number is part of the thumbnail key, so pictures drawn with the former options no longer
    // match.
    ++look_;
    update();
}

void SymbolGallery::setCaptions(Captions captions)
{
    captions_ = std::move(captions);
    update();
}

void SymbolGallery::setNbSymboleParLigne(int count)
{
    // A count of 0 would divide by zero in cellSide. An unchanged count emits nothing, so a
    // control that echoes perRowChanged back does not loop.
    if (count < 1 || count == perRow_)
        return;
    perRow_ = count;
    fitScrollBar();
    emit perRowChanged(count);
}

void SymbolGallery::zoomBy(int steps)
{
    // Positive steps mean fewer and larger cells: 8 per row becomes 7 after one step. The limits
    // hold for zooming; setNbSymboleParLigne itself takes larger counts.
    setNbSymboleParLigne(std::clamp(perRow_ - steps, fewestPerRow, mostPerRow));
}

void SymbolGallery::fitScrollBar()
{
    // Rounds up so that a partly filled last row counts: 17 paths at 8 per row give 24 / 8 = 3
    // rows.
    const int rows = (int(paths_.size()) + perRow_ - 1) / perRow_;
    // The range is what exceeds the view: 3 rows of 100 pixels in a height of 250 scroll from 0 to
    // 50.
    verticalScrollBar()->setRange(0, std::max(0, rows * cellSide() - area().height()));
    verticalScrollBar()->setPageStep(area().height());
    verticalScrollBar()->setSingleStep(cellSide() / 2);
    update();
}

int SymbolGallery::IndexGalerie(QPoint pixel) const
{
    const int column = pixel.x() / cellSide();
    // The division must come before the multiplication, to find the whole row first. With a side
    // of 100, 8 per row and a scroll value of 180, the pixel (250, 30) gives row 2, column 2 and
    // cell 18.
    const int cell = (pixel.y() + verticalScrollBar()->value()) / cellSide() * perRow_ + column;
    // Rounding down the cell side can leave a strip right of the last column; without the column
    // test it would answer with the next row's first cell.
    return area().contains(pixel) && column < perRow_ && cell < paths_.size() ? cell : -1;
}

QRect SymbolGallery::cellRect(int cell) const
{
    const int side = cellSide();
    return {cell % perRow_ * side, cell / perRow_ * side - verticalScrollBar()->value(), side,
            side};
}

void SymbolGallery::mousePressEvent(QMouseEvent* event)
{
    // Ignores a press made while another button is held or with a modifier key. A press beside the
    // symbols is still emitted, with cell -1.
    if (event->buttons() == event->button() && !event->modifiers())
        emit pressed(IndexGalerie(event->pos()), event->button());
}

void SymbolGallery::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons())
        emit hovered(IndexGalerie(event->pos()));
}

void SymbolGallery::paintCells(QPainter& painter) const
{
    // Starts at the first cell of the topmost row in view: a scroll value of 250 with a side of
    // 100 and 8 per row gives cell 16.
    const int first = verticalScrollBar()->value() / cellSide() * perRow_;
    for (int cell = first; cell < paths_.size() && cellRect(cell).intersects(area()); ++cell) {
        // A file deleted meanwhile leaves its place empty, without a border.
        if (!QFileInfo::exists(paths_[cell]))
            continue;
        const QRect box = cellRect(cell);
        painter.save();
        painter.setClipRect(box);
        // A QRect made of two corners includes both, so these borders are one pixel thick. Right
        // and bottom edges suffice, as neighbours supply the others.
        painter.fillRect(QRect(box.bottomLeft(), box.bottomRight()), clGray.toQColor());
        painter.fillRect(QRect(box.topRight(), box.bottomRight()), clGray.toQColor());
        paintSymbol(painter, cell);
        painter.restore();
    }
}

void SymbolGallery::paintSymbol(QPainter& painter, int cell) const
{
    QRect box = cellRect(cell);
    try {
        // Read at every paint, even when the thumbnail is cached: the captions need the symbol,
        // and their room decides the thumbnail's size.
        const TSymbole symbol = readSymbolFile(paths_[cell]);
        const int least = box.height() / captionShareOfCell;
        // Captions have lines of their own, above and under the drawing rather than over its
        // highest and lowest pins, however small the cells.
        if (captions_.text)
            box.setTop(box.top() + std::max(least, captionRoom(symbol)));
        if (captions_.footer)
            box.setBottom(box.bottom() - std::max(least, footerRoom()));
        // In very small cells the captions can use up the whole height; the cell then shows
        // neither drawing nor captions.
        if (box.height() < 1)
            return;
        painter.drawPixmap(box.topLeft(), thumbnail(symbol, cell, box.size()));
        if (captions_.text)
            paintCaption(painter, cell, symbol);
        if (captions_.footer)
            paintFooter(painter, cell, symbol);
    } catch (const Error&) {
        const QString text = tr("Aperçu non disponible");
        // The message may wrap, so it is accepted up to twice the cell's width; beyond that a
        // question mark replaces it.
        const bool fits = fontMetrics().horizontalAdvance(text) < 2 * box.width();
        painter.setPen(theme::error);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, fits ? text : "?");
    }
}

QPixmap SymbolGallery::thumbnail(const TSymbole& symbol, int cell, QSize size) const
{
    const qreal density = devicePixelRatioF();
    const QFileInfo file(paths_[cell]);
    // The modification time makes an edited file miss the cache. The gallery's address keeps
    // galleries apart, since each counts its own look_ and the cache is shared by the application.
    const QString key = QStringLiteral("gallery|%1|%2|%3x%4|%5|%6|%7")
                            .arg(file.absoluteFilePath())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(density)
                            .arg(look_)
                            .arg(quintptr(this));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Allocated in device pixels but painted in logical ones: 100 x 80 at a density of 2 takes 200
    // x 160 pixels and stays sharp.
    picture = QPixmap(size * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.setRenderHint(QPainter::Antialiasing);
    // A terminal then fills 0.8 * 0.7 = 0.56 of the room instead of 0.8.
    const bool smaller = terminalsSmaller_ && symbol.IsBorne();
    const ViewTransform view = fitInPreview(symbol.CalculerTaille(), QRect(QPoint(), size),
                                            shareOfCell * (smaller ? shareOfTerminal : 1));
    paint(PaintContext(onPicture, view, options_), symbol, Pass::Whole,
          {.fields = false, .crossReferences = false});
    // The painter has to release the pixmap before it is shared with the cache.
    onPicture.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

QFont SymbolGallery::captionFont(double share, bool bold) const
{
    QFont font("Arial");
    // A share of 0.05 gives 10 points for a side of 200, but a side of 100 would give 5 and is
    // raised to 7.
    font.setPointSizeF(std::max(cellSide() * share, smallestCaption));
    font.setBold(bold);
    return font;
}

QFont SymbolGallery::footerFont() const
{
    return captionFont(footerShare, true);
}

int SymbolGallery::footerRoom() const
{
    return QFontMetrics(footerFont(), viewport()).height() + footerGap;
}

int SymbolGallery::captionRoom(const TSymbole& symbol) const
{
    // Must add up the same fonts as paintCaption writes with, or the text would run into the
    // drawing.
    int room = QFontMetrics(captionFont(captions_.share, false), viewport()).height();
    if (symbol.IsSpecial())
        room += QFontMetrics(captionFont(specialShare, true), viewport()).height();
    return room + captionGap;
}

void SymbolGallery::paintFooter(QPainter& painter, int cell, const TSymbole& symbol) const
{
    painter.setFont(footerFont());
    painter.setPen(Qt::blue);
    const QRect line = cellRect(cell).adjusted(2, 0, -2, -footerGap);
    painter.drawText(
        line, Qt::AlignHCenter | Qt::AlignBottom,
        painter.fontMetrics().elidedText(captions_.footer(symbol), Qt::ElideMiddle, line.width()));
}

void SymbolGallery::paintCaption(QPainter& painter, int cell, const TSymbole& symbol) const
{
    QRect line = cellRect(cell).adjusted(2, 2, -2, 0);
    const auto write = [&](const QString& text, double share, bool bold) {
        painter.setFont(captionFont(share, bold));
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(text, Qt::ElideMiddle, line.width()));
        // Moves down by the height of the font just used, so that the next text starts under this
        // one.
        line.translate(0, painter.fontMetrics().height());
    };
    painter.setPen(Qt::black);
    write(captions_.text(cell, symbol), captions_.share, false);
    if (symbol.IsSpecial())
        write("( " + TexteSpecial(symbol) + " )", specialShare, true);
}

} // namespace quimbel
