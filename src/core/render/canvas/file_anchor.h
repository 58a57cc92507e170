#pragma once

#include "core/foundation/style/font.h"

#include <QPointF>

#include <optional>

namespace quimbel {

/// Where a drawing file that keeps texts as texts anchors one, when that is not where a free text
/// goes (the top of its cell, moved by one text offset: down when level, right otherwise). The
/// screen does not use it.
struct FileAnchor {
    QPointF point;      ///< In model units.
    QPointF offsets;    ///< Added to `point`, in text offsets, along the model's axes.
    int attachment = 0; ///< 1 to 9, top left to bottom right; 0: the top of the text's alignment.
    std::optional<int> angle = {}; ///< Of the file's text, when it is not the font's.
};

/// A fifth of a text's height: how far a file moves a text from its stored point.
inline constexpr double textOffsetShare = 0.2;

/// The offsets that move a free text: one down when level, one right otherwise.
inline QPointF freeTextOffsets(int angle)
{
    return angle == 0 ? QPointF(0, 1) : QPointF(1, 0);
}

/// The rows of attachment points, as files number them from the top down.
enum class AttachmentRow { Top = 0, Middle = 1, Bottom = 2 };

/// The attachment in the top row whose column follows a text's alignment flag: 1 left, 2 centre,
/// 3 right.
inline int AttacheMTEXT(int align)
{
    return align == alignRight ? 3 : align == alignCentre ? 2 : 1;
}

/// The attachment of that row whose column follows a text's alignment flag.
inline int attachmentOf(AttachmentRow row, int align)
{
    constexpr int columns = 3;
    return AttacheMTEXT(align) + int(row) * columns;
}

} // namespace quimbel
