/*
 * Lays out texts as single-line runs, each with a font, a box in font pixels and a transform to
 * the drawing, and can turn a run into outlines. Both layOut() overloads build a Face to measure
 * the font, then scale by the wanted height over the height of capitals; the one for MText first
 * wraps the text and stacks its lines. Alignment is settled in font pixels, before the transform
 * scales and turns the run. cutLetters() and placedLetters() go together: the second undoes the
 * enlargement of the first.
 */
#include "core/formats/cad/flat/lettering.h"

#include "core/formats/cad/flat/curves.h"
#include "core/foundation/style/font_mapping.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

namespace quimbel::cad {
namespace {

/// From one baseline to the next, in heights of capitals.
constexpr double linePitch = 5.0 / 3;

/// A font with its measures, in its own pixels.
struct Face {
    // Capitals count as at least one pixel high, since sizes are divided by this height.
    Face(const Drawing& drawing, const Lettering& lettering)
        : police(policeOf(drawing.textStyle(lettering.style))), font(typefaceOf(police).font),
          metrics(font), capHeight(std::max(metrics.capHeight(), 1.0))
    {
        if (lettering.underlined)
            font.setUnderline(true);
        if (lettering.overlined)
            font.setOverline(true);
    }

    // The family name comes first, then the file name without its extension, "Roman.ttf" giving
    // "Roman"; other font files and a missing style keep the default.
    static TPolice policeOf(const TextStyle* style)
    {
        TPolice police;
        police.Nom = "Arial"; // Stands in for stroke fonts too.
        if (!style)
            return police;
        if (!style->family.isEmpty())
            police.Nom = style->family;
        else if (style->fontFile.endsWith(".ttf", Qt::CaseInsensitive))
            police.Nom = style->fontFile.chopped(4);
        police.Style = (style->bold ? fsBold : 0) | (style->italic ? fsItalic : 0);
        return police;
    }

    TextRun run(const QString& stored) const
    {
        const QString text = displayedText(stored, police);
        return {text, font, {}, {0, -capHeight, metrics.horizontalAdvance(text), capHeight}};
    }

    // The order of these members matters: each is initialised from the ones before it.
    TPolice police;
    QFont font;
    QFontMetricsF metrics;
    double capHeight;
};

// How far to shift the run along its baseline: a run 80 wide moves by -40 when centred and by -80
// when aligned right.
double leftOf(const TextRun& run, HAlign alignment)
{
    if (alignment == HAlign::Centre || alignment == HAlign::Middle)
        return -run.box.width() / 2;
    return alignment == HAlign::Right ? -run.box.width() : 0;
}

QTransform turnedAt(QPointF position, double angle)
{
    return QTransform::fromTranslate(position.x(), position.y()).rotate(angle);
}

QStringList wrappedLines(const QString& text, const Face& face, double width)
{
    if (width <= 0)
        return text.split('\n');
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        // Infinity makes the first word of a paragraph open a line. An empty paragraph still
        // yields one empty word, so blank lines survive.
        double used = INFINITY;
        for (const QString& word : paragraph.split(' ')) {
            const double advance = face.metrics.horizontalAdvance(word);
            // With a width of 100, a space of 5 and words of 40, 50 and 30, the first leaves 45
            // used, the second fits at 95 and leaves 100, and the third opens a new line. A word
            // too wide for any line gets its own, uncut.
            if (used + advance <= width) {
                lines.back() += ' ' + word;
            } else {
                lines << word;
                used = 0;
            }
            used += advance + face.metrics.horizontalAdvance(u' ');
        }
    }
    return lines;
}

/// Curves are cut to a fraction of a unit: at this size that is smooth, yet takes few points.
double cuttingScale(const TextRun& run)
{
    constexpr double cuttingHeight = 40;
    return cuttingHeight / run.box.height();
}

} // namespace

std::vector<TextRun> layOut(const Drawing& drawing, const Text& text)
{
    const Face face(drawing, text);
    TextRun run = face.run(text.text);
    double angle = text.angle;
    double yScale = text.height / face.capHeight;
    double xScale = yScale * text.widthFactor;
    const bool stretched = text.hAlign == HAlign::Aligned || text.hAlign == HAlign::Fit;
    // Without two distinct points or any width to stretch, the text keeps its own angle and scale.
    if (stretched && text.end != text.position && run.box.width() > 0) {
        angle = angleOf(text.end - text.position);
        xScale = lengthOf(text.end - text.position) / run.box.width();
        // Aligned letters keep their proportions, so the height follows the width; Fit keeps the
        // height asked for.
        if (text.hAlign == HAlign::Aligned)
            yScale = xScale / text.widthFactor;
    }

    // How far the baseline lies below the position, in font pixels with Y downwards. Bottom raises
    // it by the descent, so that descenders rest on the position.
    double baseline = 0;
    if (text.vAlign == VAlign::Middle || text.hAlign == HAlign::Middle)
        baseline = face.capHeight / 2;
    else if (text.vAlign == VAlign::Top)
        baseline = face.capHeight;
    else if (text.vAlign == VAlign::Bottom)
        baseline = -face.metrics.descent();

    run.transform = turnedAt(text.position, angle);
    // Steps apply from last to first: alignment, scaling with Y turned up, slant, rotation,
    // position. Slanting after scaling keeps the oblique angle true whatever the width factor.
    run.transform.shear(std::tan(qDegreesToRadians(text.oblique)), 0).scale(xScale, -yScale);
    run.transform.translate(leftOf(run, text.hAlign), baseline);
    return {run};
}

std::vector<TextRun> layOut(const Drawing& drawing, const MText& text)
{
    const Face face(drawing, text);
    const TextStyle* style = drawing.textStyle(text.style);
    const double yScale = text.height / face.capHeight;
    const double xScale = yScale * (style && style->widthFactor > 0 ? style->widthFactor : 1);
    // Words are measured in font pixels, so the width is brought to them: 50 units at a scale of
    // 0.25 allow 200 pixels.
    const QStringList lines = wrappedLines(text.text, face, xScale > 0 ? text.width / xScale : 0);

    const double pitch = face.capHeight * linePitch * text.lineSpacing;
    // From the top of the first capitals to the last baseline. Capitals of 10 and three lines at
    // spacing 1 give 10 + 2 × 16.67 = 43.33; aligned at the bottom, the first baseline is at
    // -33.33 and the last at 0.
    const double height = face.capHeight + pitch * double(lines.size() - 1);
    double baseline = face.capHeight;
    if (text.vAlign == VAlign::Middle)
        baseline -= height / 2;
    else if (text.vAlign == VAlign::Bottom)
        baseline -= height;

    std::vector<TextRun> runs;
    for (const QString& line : lines) {
        TextRun& run = runs.emplace_back(face.run(line));
        run.transform = turnedAt(text.position, text.angle).scale(xScale, -yScale);
        run.transform.translate(leftOf(run, text.hAlign), baseline);
        baseline += pitch;
    }
    return runs;
}

QRectF textBounds(const Drawing& drawing, const Shape& text)
{
    std::vector<TextRun> runs;
    if (const auto* line = std::get_if<Text>(&text))
        runs = layOut(drawing, *line);
    else if (const auto* lines = std::get_if<MText>(&text))
        runs = layOut(drawing, *lines);
    // A null rectangle is ignored by the union, so the origin is not drawn in; a shape that is no
    // text returns it as it is.
    QRectF bounds;
    for (const TextRun& run : runs)
        bounds |= run.transform.mapRect(run.box);
    return bounds;
}

QList<QPolygonF> cutLetters(const TextRun& run)
{
    const double scale = cuttingScale(run);
    QPainterPath path;
    // Starting at the origin leaves the outlines independent of the run's transform, which
    // placedLetters() applies later.
    path.addText(0, 0, run.font, run.text);
    return path.toSubpathPolygons(QTransform::fromScale(scale, scale));
}

QList<QPolygonF> placedLetters(QList<QPolygonF> cut, const TextRun& run)
{
    const double scale = cuttingScale(run);
    // The scale depends on the height of the box, so the letters must have been cut from a run
    // whose box is as high as this one's.
    const QTransform toDrawing = QTransform::fromScale(1 / scale, 1 / scale) * run.transform;
    for (QPolygonF& outline : cut)
        outline = toDrawing.map(outline);
    return cut;
}

} // namespace quimbel::cad
