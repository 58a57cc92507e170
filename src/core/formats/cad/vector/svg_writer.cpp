/*
 * Writes sheets as one SVG page, streaming each figure as an element of its own. It reads the
 * figures directly instead of through `Plotter`, so coordinates stay fractional, texts stay texts
 * and pictures are embedded as PNG. `begin` opens the root element, `add` may follow for several
 * sheets, and `end` closes the root. Points of paths are mapped to paper here, while texts and
 * pictures carry a transform for the viewer to apply.
 */
#include "core/formats/cad/vector/sheet_writers.h"

#include <QBuffer>
#include <QColor>
#include <QXmlStreamWriter>

namespace quimbel::cad {
namespace {

class SvgWriter : public SheetWriter {
public:
    explicit SvgWriter(QIODevice& file) : xml_(&file) {}

    void begin(const Sheet& first) override
    {
        const QString width = number(first.size.width());
        const QString height = number(first.size.height());
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(0);
        xml_.writeStartDocument();
        xml_.writeStartElement("svg");
        xml_.writeAttribute("xmlns", "http://www.w3.org/2000/svg");
        xml_.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
        xml_.writeAttribute("width", width + "mm");
        xml_.writeAttribute("height", height + "mm");
        // The same numbers as the size in millimetres, so one unit is one millimetre and
        // coordinates and line widths need no further scaling.
        xml_.writeAttribute("viewBox", "0 0 " + width + ' ' + height);
        // Set on the root and inherited by the paths, where it turns inner loops into holes.
        xml_.writeAttribute("fill-rule", "evenodd");
        xml_.writeAttribute("stroke-linejoin", "round");
    }

    void add(const Sheet& sheet) override
    {
        // Borrowed for `widthOf` while the figures are written; each call sets it anew.
        sheet_ = &sheet;
        toPaper_ = sheet.toDevice(1);
        for (const Figure& figure : sheet.flat.figures) {
            if (figure.kind == Figure::Kind::Text)
                writeText(figure);
            else if (figure.kind == Figure::Kind::Picture)
                writePicture(figure);
            else
                writePath(figure);
        }
    }

    void end() override { xml_.writeEndDocument(); }

private:
    // Seven significant digits without trailing zeros: 1234.5678 becomes 1234.568 and 5.0 becomes
    // 5.
    static QString number(double value) { return QString::number(value, 'g', 7); }

    void writeTransform(const QTransform& toDrawing)
    {
        // The left factor applies first: from the figure's own space into the drawing, then onto
        // the paper.
        const QTransform m = toDrawing * toPaper_;
        QStringList terms;
        // In the order of SVG's matrix, with the shift last.
        for (const double term : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
            terms << number(term);
        xml_.writeAttribute("transform", "matrix(" + terms.join(' ') + ')');
    }

    void writePath(const Figure& figure)
    {
        QString steps;
        for (const QPolygonF& path : figure.paths) {
            QChar command = u'M';
            // The first point takes the M and leaves L for the rest: (0, 0), (10, 0), (10, 5)
            // gives M0 0L10 0L10 5.
            for (const QPointF point : toPaper_.map(path))
                steps += std::exchange(command, u'L') + number(point.x()) + ' ' + number(point.y());
            // Joins the ends with a proper corner; merely returning to the start would leave two
            // line ends there.
            if (path.isClosed())
                steps += u'Z';
        }
        const QString color = QColor(figure.color).name();
        xml_.writeEmptyElement("path");
        xml_.writeAttribute("d", steps);
        // Written for strokes as well, because SVG fills a path with black when nothing is said.
        xml_.writeAttribute("fill", figure.kind == Figure::Kind::Fill ? color : "none");
        if (figure.kind == Figure::Kind::Stroke) {
            xml_.writeAttribute("stroke", color);
            xml_.writeAttribute("stroke-width", number(sheet_->widthOf(figure)));
            // Lines drawn by weight get round ends; those with a width of their own keep SVG's
            // default, which is flat.
            if (figure.width == 0)
                xml_.writeAttribute("stroke-linecap", "round");
        }
    }

    void writeText(const Figure& figure)
    {
        const QFont& font = figure.text->font;
        xml_.writeStartElement("text");
        writeTransform(figure.text->transform);
        // Otherwise runs of spaces would collapse and shift the letters after them.
        xml_.writeAttribute("xml:space", "preserve");
        xml_.writeAttribute("fill", QColor(figure.color).name());
        xml_.writeAttribute("font-family", printable(font.family()) + ", sans-serif");
        // In the text's own units, which the transform above brings to paper size. The font has to
        // be sized in pixels, as Qt reports -1 for one sized in points.
        xml_.writeAttribute("font-size", number(font.pixelSize()));
        if (font.bold())
            xml_.writeAttribute("font-weight", "bold");
        if (font.italic())
            xml_.writeAttribute("font-style", "italic");
        if (font.underline() || font.overline())
            xml_.writeAttribute("text-decoration", font.underline() ? "underline" : "overline");
        xml_.writeCharacters(printable(figure.text->text));
        xml_.writeEndElement();
    }

    /// XML has no way to spell control characters.
    static QString printable(QString text)
    {
        // Tabs and line breaks become spaces too; the length stays the same.
        std::replace_if(
            text.begin(), text.end(), [](QChar letter) { return letter < u' '; }, u' ');
        return text;
    }

    void writePicture(const Figure& figure)
    {
        QBuffer png;
        figure.picture.save(&png, "PNG");
        xml_.writeEmptyElement("image");
        writeTransform(figure.pictureTransform());
        // In pixels, the space from which the picture's transform starts.
        xml_.writeAttribute("width", number(figure.picture.width()));
        xml_.writeAttribute("height", number(figure.picture.height()));
        xml_.writeAttribute("xlink:href",
                            "data:image/png;base64," + QString::fromLatin1(png.data().toBase64()));
    }

    QXmlStreamWriter xml_;
    const Sheet* sheet_ = nullptr;
    QTransform toPaper_;
};

} // namespace

std::unique_ptr<SheetWriter> svgWriter(QIODevice& file)
{
    return std::make_unique<SvgWriter>(file);
}

} // namespace quimbel::cad
