/*
 * Shows the picture of the folio under the pointer after the usual tooltip delay, for the lists it
 * has been told to watch. Mouse events of a list's viewport pass through the event filter to
 * `hover`, which notes the line and restarts or stops the timer. When the timer ends, `open` asks
 * the list's callback for the sheet, draws or reuses the picture and places the window.
 */
#include "project_printer/preview/folio_hint.h"

#include "core/model/document/folio_document.h"
#include "project_printer/preview/folio_picture.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace quimbel::tessup {
namespace {

constexpr int hintSide = 400;
/// From the pointer to the hint's corner, so that it does not lie under the pointer.
constexpr QPoint besidePointer(16, 16);

} // namespace

// QRect's right() is the last pixel inside, hence the + 1. On a desktop 1920 wide, a window 400
// wide wanted at 1700 moves to 1520. The left and top limits come last and win: a window 2000 wide
// gets -80, then 0, and keeps its top left corner visible.
QPoint keptOnDesktop(const QRect& wanted, const QRect& desktop)
{
    QPoint place = wanted.topLeft();
    if (place.y() + wanted.height() > desktop.bottom() + 1)
        place.setY(desktop.bottom() + 1 - wanted.height());
    if (place.x() + wanted.width() > desktop.right() + 1)
        place.setX(desktop.right() + 1 - wanted.width());
    place.setX(std::max(place.x(), desktop.left()));
    place.setY(std::max(place.y(), desktop.top()));
    return place;
}

// The options are held by reference and must outlive this widget.
FolioHint::FolioHint(const TOption& options)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), options_(options)
{
    setObjectName("HintFolio");
    setAttribute(Qt::WA_ShowWithoutActivating);
    delay_.setSingleShot(true);
    delay_.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    connect(&delay_, &QTimer::timeout, this, [this] { open(); });
}

void FolioHint::watch(QListWidget* list, SheetAt sheetAt)
{
    // Without tracking, moves are sent only while a button is down. The filter goes on the
    // viewport because that is where an item view receives its mouse events.
    list->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    // `current_` points into this vector, which may move its elements as it grows: watch the lists
    // before the first hover.
    watched_.push_back({list, std::move(sheetAt)});
}

// The cache compares sheets, not their content, so an edited folio would keep its old picture
// without this call.
void FolioHint::forget()
{
    cachedSheet_.reset();
    hide();
}

bool FolioHint::eventFilter(QObject* object, QEvent* event)
{
    for (const Watched& watched : watched_) {
        if (object != watched.list->viewport())
            continue;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Below the last line, indexAt gives row -1, which cancels the hint as leaving does.
            hover(watched, watched.list->indexAt(mouse->position().toPoint()).row(),
                  mouse->globalPosition().toPoint());
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) {
            hover(watched, -1, {});
        } else if (event->type() == QEvent::ToolTip) {
            return true; // This window shows the hint.
        }
    }
    return QWidget::eventFilter(object, event);
}

/// A new line cancels the hint shown, so that the next one opens after the usual delay.
void FolioHint::hover(const Watched& watched, int line, QPoint global)
{
    // Updated even on the same line, so that the hint opens where the pointer stopped.
    pointer_ = global;
    if (current_ == &watched && line == line_)
        return;
    current_ = &watched;
    line_ = line;
    hide();
    QToolTip::hideText();
    if (line >= 0)
        delay_.start();
    else
        delay_.stop();
}

const QImage& FolioHint::pictureOf(const Sheet& sheet)
{
    if (cachedSheet_ != sheet) {
        // The sheet is noted after the drawing, so an exception doesn't leave a stale picture
        // marked as current.
        picture_ = folioPicture(sheet, hintSide, options_);
        cachedSheet_ = sheet;
    }
    return picture_;
}

void FolioHint::open()
{
    if (!current_ || line_ < 0)
        return;
    const std::optional<Sheet> sheet = current_->sheetAt(line_);
    if (!sheet || !sheet->document->FolioValide(sheet->index)) {
        QToolTip::showText(pointer_, current_->list->toolTip(), current_->list);
        return;
    }
    const QSize size = pictureOf(*sheet).size();
    const QScreen* screen = QApplication::screenAt(pointer_);
    // Off any screen, the window goes to the origin.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(QPoint(), size);
    setGeometry(QRect(keptOnDesktop(QRect(pointer_ + besidePointer, size), desktop), size));
    show();
    update();
}

void FolioHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace quimbel::tessup
