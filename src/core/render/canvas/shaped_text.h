#pragma once

#include "core/foundation/style/font_mapping.h"

#include <QGlyphRun>

class QPainter;

namespace quimbel {

/// A line of text turned into glyphs once, for all zooms. Copies share their data.
class ShapedText {
public:
    /// Only the name of the font, its weight and its slant count.
    static ShapedText of(const QString& text, const TPolice& font);

    /// For screens and images. `corner` is the top left of the first letter's cell.
    void drawGlyphs(QPainter& painter, QPointF corner, double cellHeight) const;
    /// For printers and vector files, which keep the characters.
    void drawCharacters(QPainter& painter, QPointF corner, double cellHeight) const;

private:
    ShapedText(const QString& text, const TPolice& font);

    QString text_;
    const Typeface* face_;
    QList<QGlyphRun> runs_; ///< With the baseline at 0.
};

} // namespace quimbel
