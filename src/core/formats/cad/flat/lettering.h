#pragma once

#include "core/formats/cad/drawing.h"

#include <QFont>
#include <QTransform>

namespace quimbel::cad {

/// One line of text, ready to draw.
struct TextRun {
    QString text;
    QFont font;
    /// From the font's pixels (Y downwards, the baseline starting at the origin) to the drawing.
    QTransform transform;
    QRectF box; ///< From the top of capitals to the baseline, in the font's pixels.
};

std::vector<TextRun> layOut(const Drawing& drawing, const Text& text);
std::vector<TextRun> layOut(const Drawing& drawing, const MText& text);

/// The box of a Text or an MText in the drawing; its `top()` is the least Y.
QRectF textBounds(const Drawing& drawing, const Shape& text);

/// The letters as areas, for the formats that cannot name a font: cut from the font, in its
/// pixels enlarged to the size at which curves are cut, then put where the run lies in the drawing.
QList<QPolygonF> cutLetters(const TextRun& run);
QList<QPolygonF> placedLetters(QList<QPolygonF> cut, const TextRun& run);

} // namespace quimbel::cad
