#include "core/editor/tools/cursor.h"

#include <QCursor>

namespace quimbel {

QCursor cursorFor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Arrow:
        return Qt::ArrowCursor;
    case Cursor::MAIN:
        return Qt::ClosedHandCursor;
    case Cursor::SUIVRE:
        return Qt::PointingHandCursor;
    case Cursor::DEPLACER:
        return Qt::SizeAllCursor;
    default:
        return Qt::CrossCursor;
    }
}

} // namespace quimbel
