/*
 * Lays a line of text out once at its typeface's own size, then scales the result to the cell
 * height asked for at each drawing. ShapedText::of looks the text up in a cache and shapes it only
 * on a miss. From there drawGlyphs paints the stored glyph runs with faces taken from a second
 * cache of sized fonts, while drawCharacters leaves the runs aside and hands the painter the text
 * itself, or its outlines.
 */
#include "core/render/canvas/shaped_text.h"

#include "core/render/canvas/growing_cache.h"
#include "core/render/canvas/outlined_texts.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace quimbel {
namespace {

constexpr int shapedTextCount = 8192;
/// About 45 MiB of shaped texts: a folio of that many is far beyond any drawn by hand.
constexpr int largestShapedTextCount = 65536;
constexpr int sizedFaceCount = 256;

struct ShapingKey {
    QString text;
    QString face;
    int style;

    bool operator==(const ShapingKey&) const = default;
};

size_t qHash(const ShapingKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.face, key.style);
}

/// QFont has only whole pixel sizes, and under a scaled QPainter a face keeps the glyph images of
/// too few sizes for a folio.
QRawFont scaledFace(const QRawFont& face, double factor)
{
    constexpr double stepsPerPixel = 64;
    using Key = std::pair<QRawFont, int>;
    static auto& cache = *new QCache<Key, QRawFont>(sizedFaceCount);

    // Sizes are rounded to 1/64 pixel so that nearby zooms share a face: 100 pixels at a factor of
    // 0.1234 give 790 steps, or 12.34375 pixels. At least one step keeps the size above zero.
    const int steps = std::max(1, int(std::lround(face.pixelSize() * factor * stepsPerPixel)));
    const Key key(face, steps);
    if (const QRawFont* found = cache.object(key))
        return *found;
    QRawFont scaled = face;
    scaled.setPixelSize(steps / stepsPerPixel);
    cache.insert(key, new QRawFont(scaled));
    return scaled;
}

} // namespace

ShapedText ShapedText::of(const QString& text, const TPolice& font)
{
    // Never destroyed, like the cache above: fonts must not be freed after the application.
    static auto& cache =
        *new GrowingCache<ShapingKey, ShapedText>(shapedTextCount, largestShapedTextCount);

    const ShapingKey key{text, font.Nom, font.Style & (fsBold | fsItalic)};
    if (const ShapedText* found = cache.find(key))
        return *found;
    // Shaped from the key's fields alone, so that nothing outside the key can colour an entry that
    // other callers share.
    const ShapedText shaped(text, {.Nom = key.face, .Color = {}, .Style = key.style});
    cache.keep(key, shaped);
    return shaped;
}

ShapedText::ShapedText(const QString& text, const TPolice& font)
    : text_(displayedText(text, font)), face_(&typefaceOf(font))
{
    QTextLayout layout(text_, face_->font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text_.size()));
    // A line is positioned by its top, so raising it by its ascent puts the baseline at 0, where
    // scaling the glyph positions leaves it.
    line.setPosition({0, -line.ascent()});
    layout.endLayout();
    runs_ = layout.glyphRuns();
}

void ShapedText::drawGlyphs(QPainter& painter, QPointF corner, double cellHeight) const
{
    const double factor = cellHeight / face_->cellHeight;
    const QPointF baseline = corner + QPointF(0, face_->ascent * factor);
    for (QGlyphRun run : runs_) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position *= factor;
        run.setPositions(positions);
        // Positions and face must take the same factor, or letters would spread or overlap.
        run.setRawFont(scaledFace(run.rawFont(), factor));
        painter.drawGlyphRun(baseline, run);
    }
}

void ShapedText::drawCharacters(QPainter& painter, QPointF corner, double cellHeight) const
{
    const double factor = cellHeight / face_->cellHeight;
    painter.save();
    painter.translate(corner);
    painter.scale(factor, factor);
    const QPointF baseline(0, face_->ascent);
    if (dynamic_cast<const OutlinedTexts*>(painter.device())) {
        QPainterPath outlines;
        // Overlapping contours within a letter would leave holes under the default odd-even rule.
        outlines.setFillRule(Qt::WindingFill);
        outlines.addText(baseline, face_->font, text_);
        painter.fillPath(outlines, painter.pen().color());
    } else {
        painter.setFont(face_->font);
        painter.drawText(baseline, text_);
    }
    painter.restore();
}

} // namespace quimbel
