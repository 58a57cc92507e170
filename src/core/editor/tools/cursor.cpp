/*
 * Composes the mouse pointers from a crosshair and a badge. `cursorFor` answers a few shapes with
 * the system's own cursors and looks the others up in one list, which starts with the shared looks
 * and grows through `addCursorLooks`. A look that is found is drawn once per screen density and
 * then fetched from the pixmap cache, since tools ask for it at each mouse move.
 */
#include "core/editor/tools/cursor.h"

#include "core/widgets/application/icons.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <vector>

namespace quimbel {

namespace {

// Looked up by the `cursor` field, so the order of the rows need not follow the enumeration. An
// entry without a grip leaves the middle of the crosshair empty.
constexpr CursorLook sharedLooks[] = {
    {Cursor::OK, "dialog-ok-apply"},
    {Cursor::BROCHE, "symbol-pin"},
    {Cursor::BROCHE_NOM, "symbol-pin", Grip::Text},
    {Cursor::BROCHE_NUM, "zv-number", Grip::Text},
    {Cursor::CADRE, "select-rectangular"},
    {Cursor::SYMBOLE, "zv-symbol"},
    {Cursor::CHAMP, "zv-symbol", Grip::Text},
    {Cursor::TEXTE, "text-line"},
    {Cursor::ZONETEXTE, "text-zone"},
    {Cursor::ZONENOTE, "edit-comment"},
    {Cursor::IMAGE, "insert-image"},
    {Cursor::IMAGE_ANGLE, "insert-image", Grip::Corner},
    {Cursor::IMAGE_COTE, "insert-image", Grip::Side},
    {Cursor::TABLEAU, "table"},
    {Cursor::ZOOM, "zoom-zone"},
    {Cursor::REFCROSS, "link"},
    {Cursor::DAT_U, "voltage-arrow"},
    {Cursor::DAT_U_TE, "voltage-arrow", Grip::Text},
    {Cursor::DAT_U_AN, "voltage-arrow", Grip::Corner},
    {Cursor::DAT_I, "current-arrow"},
    {Cursor::DAT_I_TE, "current-arrow", Grip::Text},
    {Cursor::DAT_FCT, "function-block"},
    {Cursor::DAT_FCT_TE, "function-block", Grip::Text},
    {Cursor::DAT_FCT_LI, "function-block", Grip::Side},
    {Cursor::DAT_FCT_AN, "function-block", Grip::Corner},
    {Cursor::DST_RA, "shape-rounded"},
    {Cursor::DST_RA_LI, "shape-rounded", Grip::Side},
    {Cursor::DST_RA_AN, "shape-rounded", Grip::Corner},
    {Cursor::DST_RE, "shape-rectangle"},
    {Cursor::DST_RE_LI, "shape-rectangle", Grip::Side},
    {Cursor::DST_RE_AN, "shape-rectangle", Grip::Corner},
    {Cursor::DST_LI, "draw-line"},
    {Cursor::DST_LI_AN, "draw-line", Grip::Corner},
    {Cursor::DST_CE, "shape-circle"},
    {Cursor::DST_CAR_RA, "shape-rounded"},
    {Cursor::DST_CAR_RA_LI, "shape-rounded", Grip::Side},
    {Cursor::DST_CAR_RA_AN, "shape-rounded", Grip::Corner},
    {Cursor::DST_CAR_RE, "shape-rectangle"},
    {Cursor::DST_CAR_RE_LI, "shape-rectangle", Grip::Side},
    {Cursor::DST_CAR_RE_AN, "shape-rectangle", Grip::Corner},
    {Cursor::DST_CAR_LI, "draw-line"},
    {Cursor::DST_CAR_LI_AN, "draw-line", Grip::Corner},
    {Cursor::DST_CAR_CE, "shape-circle"},
    {Cursor::CAR_TEXTE, "text-line"},
    {Cursor::CAR_LOGO, "insert-image"},
    {Cursor::CAR_LOGO_COTE, "insert-image", Grip::Side},
    {Cursor::CAR_LOGO_ANGLE, "insert-image", Grip::Corner},
    {Cursor::DEPLACER, "transform-move"},
    {Cursor::MODIFIER, "document-edit"},
    {Cursor::SUPRIMER, "edit-delete"},
    {Cursor::COPIERMEF0, "draw-brush"},
    {Cursor::COPIERMEF1, "tool_color_picker"},
    {Cursor::BEZIER_CBE, "shape-curve"},
    {Cursor::BEZIER_EXT, "shape-curve", Grip::Corner},
    {Cursor::BEZIER_PTC, "shape-curve", Grip::Side},
};

// Filled from the shared table on first use, so looks can be added at start without depending on
// the order in which static objects are built.
std::vector<CursorLook>& cursorLooks()
{
    static std::vector<CursorLook> looks(std::begin(sharedLooks), std::end(sharedLooks));
    return looks;
}

constexpr int cursorSide = 40;
constexpr int hotSpot = 9;
constexpr QRect badgeBox(16, 16, 22, 22);

bool isOfTitleBlock(Cursor cursor)
{
    // A range test that depends on the order of the enumeration: a title block cursor must be
    // declared between these two, and no other cursor may be.
    return cursor >= Cursor::DST_CAR_RA_LI && cursor <= Cursor::CAR_LOGO_ANGLE;
}

QPainterPath crosshair(Grip grip)
{
    constexpr double arm = hotSpot - 1;
    // Each arm runs from 3 to 8 units off the centre, which leaves a middle 6 wide for the mark of
    // the grip.
    constexpr double gap = 3;
    QPainterPath path;
    for (const QPointF toward : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        path.moveTo(toward * gap);
        path.lineTo(toward * arm);
    }
    if (grip == Grip::Corner)
        path.addRect(-gap, -gap, 2 * gap, 2 * gap);
    else if (grip == Grip::Side)
        path.addEllipse(QPointF(), gap, gap);
    else if (grip == Grip::Text)
        path.addRect(-gap, 0, 2 * gap, 0.01);
    // The extra half puts the one-unit lines on pixel centres at density 1, so that they stay
    // sharp; the centre falls in the middle of pixel 9, the hot spot.
    return path.translated(hotSpot + 0.5, hotSpot + 0.5);
}

QPixmap drawCursor(const CursorLook& look, qreal density)
{
    // At density 2 the pixmap has 80 pixels a side, yet the painter still works in the same 40
    // units.
    QPixmap picture(QSize(cursorSide, cursorSide) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(crosshair(look.grip), QPen(Qt::white, 3)); // Shows on a dark sheet too.
    // Drawn after the white one: 1 of black on 3 of white leaves a white rim of 1 on both sides.
    painter.strokePath(crosshair(look.grip), QPen(Qt::black, 1));
    painter.setPen(QColor(0, 0, 0, 60));
    painter.setBrush(isOfTitleBlock(look.cursor) ? QColor(255, 236, 190) : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(badgeBox).adjusted(-0.5, -0.5, 0.5, 0.5), 4, 4);
    icon(look.badge).paint(&painter, badgeBox);
    return picture;
}

/// Tools ask for their cursor at every move of the mouse.
QCursor composeCursor(const CursorLook& look)
{
    const qreal density = qGuiApp->devicePixelRatio();
    // The density is part of the key because a picture drawn for one screen has the wrong size on
    // another; `CADRE` at density 2 is "cursor5@2".
    const QString key = QStringLiteral("cursor%1@%2").arg(int(look.cursor)).arg(density);
    QPixmap picture;
    // The cache may drop a picture at any time, in which case it is simply drawn again.
    if (!QPixmapCache::find(key, &picture)) {
        picture = drawCursor(look, density);
        QPixmapCache::insert(key, picture);
    }
    return QCursor(picture, hotSpot, hotSpot);
}

} // namespace

// Added looks go to the end and the search stops at the first match, so they cannot replace a
// shared look. The badge names are kept as pointers and must stay valid.
void addCursorLooks(std::span<const CursorLook> looks)
{
    cursorLooks().insert(cursorLooks().end(), looks.begin(), looks.end());
}

QCursor cursorFor(Cursor cursor)
{
    if (cursor == Cursor::MAIN)
        return Qt::ClosedHandCursor;
    if (cursor == Cursor::SUIVRE)
        return Qt::PointingHandCursor;
    if (cursor == Cursor::SizeHor)
        return Qt::SizeHorCursor;
    if (cursor == Cursor::SizeVer)
        return Qt::SizeVerCursor;
    if (cursor == Cursor::SizeBDiag)
        return Qt::SizeBDiagCursor;
    if (cursor == Cursor::SizeFDiag)
        return Qt::SizeFDiagCursor;
    const std::vector<CursorLook>& looks = cursorLooks();
    const auto look = std::ranges::find(looks, cursor, &CursorLook::cursor);
    // A cursor without a look falls back to the arrow; `Cursor::Arrow` itself has no row and gets
    // its shape this way.
    return look != looks.end() ? composeCursor(*look) : QCursor(Qt::ArrowCursor);
}

} // namespace quimbel
