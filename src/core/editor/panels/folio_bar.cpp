/*
 * A bar of small sheets, one per folio, on which the user chooses a set of folios. When the bar is
 * too narrow for all of them, dots stand for a hidden range. Painting and mouse handling both rely
 * on row() for this layout, and on the same conversions from pixel to position to folio, so they
 * can't disagree. Clicks and drags end in choose(), which stores the new set through
 * ModifierSetFolio and then reports the edit. Folios count from 0 inside and from 1 on the labels.
 */
#include "core/editor/panels/folio_bar.h"

#include "core/editor/hints/picture_hint.h"
#include "core/editor/host/editor_host.h"
#include "core/model/object/folio_set_operations.h"

#include <QMouseEvent>
#include <QPainter>

namespace quimbel {
namespace {

constexpr int tabWidth = 21;
constexpr int portraitTabHeight = 30;
constexpr int landscapeTabHeight = 16;
constexpr int tabPitch = tabWidth + 4;
constexpr int tabTop = 4;
constexpr int tabShadow = 2;
constexpr int barHeight = 40;
constexpr int barMiddle = tabTop + portraitTabHeight / 2;
/// The buttons, one tab, three dots and three tabs.
constexpr int roomForThreeDots = 8;

constexpr QColor chosenTabColor(0xA6, 0xCA, 0xF0);
constexpr QColor tabShadowColor(0xC8, 0xC8, 0xC8);
constexpr QColor tabOutlineColor(0x60, 0x66, 0x70);

} // namespace

TBarreFolio::TBarreFolio(int folioCount, QWidget* parent) : Field(parent), folioCount_(folioCount)
{
    setToolTip(tr("Sélection des folios"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// The bar keeps a pointer to the host, which must therefore outlive it. The folio count and the
// active folio are read only once here.
TBarreFolio::TBarreFolio(const EditorHost& host, QWidget* parent)
    : TBarreFolio(host.document().folioCount(), parent)
{
    host_ = &host;
    visibleFolio_ = host.activeFolio();
}

// Changes the layout only: the chosen set stays as it is and no signal is sent.
void TBarreFolio::SetNbFolio(int count)
{
    folioCount_ = count;
    update();
}

void TBarreFolio::SetOrientation(TPrinterOrientation orientation)
{
    orientation_ = orientation;
    update();
}

// Emits changed() even when the set is the same. edited() is left to choose(), so a listener can
// tell the user's edits from sets given by the program.
void TBarreFolio::ModifierSetFolio(const TSetFolio& folios)
{
    chosen_ = folios;
    update();
    emit changed();
}

QSize TBarreFolio::sizeHint() const
{
    return {14 * tabPitch, barHeight};
}

QSize TBarreFolio::minimumSizeHint() const
{
    return {6 * tabPitch, barHeight};
}

TModeBarreFolio TBarreFolio::ModeBarreFolio() const
{
    // One place goes to the two buttons at the left, hence the strict comparison: 350 pixels give
    // 14 places, enough for 13 folios.
    const int room = width() / tabPitch;
    if (folioCount_ < room)
        return TModeBarreFolio::mbfTousVisible;
    return room >= roomForThreeDots ? TModeBarreFolio::mbfPartiel3p : TModeBarreFolio::mbfPartiel1p;
}

// With 350 pixels and 30 folios there are 13 positions: 7 leading tabs, 3 dots and 3 trailing
// tabs. At the minimum width of 150, 5 positions remain: 4 tabs and one dot.
TBarreFolio::Row TBarreFolio::row() const
{
    const int positions = width() / tabPitch - 1;
    switch (ModeBarreFolio()) {
    case TModeBarreFolio::mbfPartiel3p:
        return {.leading = positions - 6, .dots = 3, .trailing = 3};
    case TModeBarreFolio::mbfPartiel1p:
        // A bar narrower than two places would otherwise give a negative count of tabs.
        return {.leading = std::max(0, positions - 1), .dots = 1};
    case TModeBarreFolio::mbfTousVisible:
        break;
    }
    return {.leading = folioCount_};
}

// Gives -1 over the buttons. The gap right of a tab belongs to it: x from 50 to 74 is position 1,
// though the tab is only 21 wide.
int TBarreFolio::IndexPositionCurseur(int x)
{
    return x < tabPitch ? -1 : x / tabPitch - 1;
}

int TBarreFolio::IndexPosToIndexFolio(int position) const
{
    const Row shown = row();
    if (position < 0 || position >= shown.size() || shown.isDot(position))
        return -1;
    // Trailing tabs count back from the last folio: with 30 folios and 13 positions, position 10
    // is folio 30 - 3 = 27 and position 12 is folio 29.
    return position < shown.leading ? position : folioCount_ - (shown.size() - position);
}

QRect TBarreFolio::tabRect(int position) const
{
    const bool portrait = orientation_ == TPrinterOrientation::poPortrait;
    return {tabPitch * (position + 1), tabTop, tabWidth,
            portrait ? portraitTabHeight : landscapeTabHeight};
}

bool TBarreFolio::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && host_) {
        const int x = static_cast<QHelpEvent*>(event)->x();
        // When no folio hint is shown, the event goes on to the base class for the general tool
        // tip.
        if (showFolioHint(*this, tabRect(IndexPositionCurseur(x)), *host_, IndexFolio(x)))
            return true;
    }
    return Field::event(event);
}

void TBarreFolio::mousePressEvent(QMouseEvent* event)
{
    const int folio = IndexFolio(event->pos().x());
    if (event->button() == Qt::LeftButton) {
        // Remembered before the press is handled, so that moving within the same tab does not
        // toggle it a second time.
        draggedFolio_ = folio;
        pressLeft(event->pos());
    } else if (event->button() == Qt::RightButton && folio >= 0 && clickedFolio_ >= 0) {
        // Extends from the last tab clicked with the left button, giving the range that tab's
        // present state: after folio 2 was switched on, a right click on 6 chooses 2 to 6; after
        // it was switched off, it clears them.
        choose(std::min(folio, clickedFolio_), std::max(folio, clickedFolio_),
               chosen_.contains(clickedFolio_));
    }
}

void TBarreFolio::pressLeft(QPoint point)
{
    const int position = IndexPositionCurseur(point.x());
    const Row shown = row();
    if (position < 0) {
        // The upper button chooses every folio, the lower one none; they part at y = 19.
        choose(0, folioCount_ - 1, point.y() < barMiddle);
    } else if (shown.isDot(position)) {
        // Any dot acts on the whole hidden range, here folios 7 to 26 of the 30 above, and its
        // first folio decides whether the range is chosen or cleared.
        choose(shown.leading, folioCount_ - shown.trailing - 1, !chosen_.contains(shown.leading));
    } else if (const int folio = IndexPosToIndexFolio(position); folio >= 0) {
        clickedFolio_ = folio;
        toggle(folio);
        // Sent after the toggle, so listeners already find the new set.
        emit tabPressed(folio);
    }
}

void TBarreFolio::mouseMoveEvent(QMouseEvent* event)
{
    const int folio = IndexFolio(event->pos().x());
    // A tab toggles once as the drag enters it. The exchange also records -1 over dots and
    // buttons, so coming back to the same tab toggles it again.
    if ((event->buttons() & Qt::LeftButton) && std::exchange(draggedFolio_, folio) != folio &&
        folio >= 0) {
        toggle(folio);
    }
}

void TBarreFolio::toggle(int folio)
{
    choose(folio, folio, !chosen_.contains(folio));
}

void TBarreFolio::choose(int first, int last, bool chosen)
{
    // Working on a copy makes a whole range raise changed() only once. An empty range still raises
    // both signals.
    TSetFolio folios = chosen_;
    for (int folio = first; folio <= last; ++folio) {
        if (chosen)
            folios.add(folio);
        else
            folios.remove(folio);
    }
    ModifierSetFolio(folios);
    emit edited();
}

void TBarreFolio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    paintButton(painter, tabTop, true);
    paintButton(painter, barMiddle + 2, false);
    const Row shown = row();
    for (int position = 0; position < shown.size(); ++position) {
        if (shown.isDot(position))
            paintDot(painter, position);
        else
            paintTab(painter, position);
    }
}

void TBarreFolio::paintSheet(QPainter& painter, const QRect& sheet, bool chosen) const
{
    painter.setPen(tabOutlineColor);
    painter.setBrush(chosen ? chosenTabColor : Qt::white);
    // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it crisp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(sheet).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
}

void TBarreFolio::paintButton(QPainter& painter, int top, bool all) const
{
    constexpr QSize sheet(13, 14);
    // Drawn from right to left, so the sheet at 0 lies on top and carries the sign: plus for all,
    // minus for none.
    for (const int left : {8, 4, 0})
        paintSheet(painter, {{left, top}, sheet}, all);

    constexpr double arm = 3.5;
    const QPointF centre = QRectF(QPointF(0, top), sheet).center();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (all)
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

void TBarreFolio::paintTab(QPainter& painter, int position) const
{
    const int folio = IndexPosToIndexFolio(position);
    const bool chosen = chosen_.contains(folio);
    const QRect tab = tabRect(position);
    painter.fillRect(tab.translated(tabShadow, tabShadow), tabShadowColor);
    paintSheet(painter, tab, chosen);

    const QString label = QString::number(folio + 1);
    constexpr std::array pixelsByDigits{12, 12, 10, 8};
    QFont type = font();
    // One or two digits get 12 pixels, three get 10, four or more get 8; "100" picks index 2.
    type.setPixelSize(pixelsByDigits[std::min<size_t>(label.size(), pixelsByDigits.size()) - 1]);
    type.setBold(chosen);
    type.setUnderline(folio == visibleFolio_);
    painter.setFont(type);
    painter.setPen(chosen ? Qt::black : tabOutlineColor);
    const bool below = orientation_ == TPrinterOrientation::poLandscape;
    // A landscape tab is too low for its number, which goes 16 + 2 = 18 pixels down, beneath the
    // sheet. Wide numbers may run past the tab's edges.
    painter.drawText(tab.translated(0, below ? tab.height() + tabShadow : 0),
                     Qt::AlignCenter | Qt::TextDontClip, label);
}

void TBarreFolio::paintDot(QPainter& painter, int position) const
{
    constexpr double radius = 6;
    const Row shown = row();
    // The colour answers for the hidden range as a whole, so the dots of a bar all look alike.
    const bool chosen = PlageDansSetFolio(shown.leading, folioCount_ - shown.trailing - 1, chosen_);
    painter.setPen(tabOutlineColor);
    painter.setBrush(chosen ? chosenTabColor : Qt::white);
    painter.drawEllipse(QRectF(tabRect(position)).center(), radius, radius);
}

} // namespace quimbel
