/*
 * Collects lines of text with their style and writes them out as one RTF document. Adding a line
 * also registers its colour, and the lines refer to colours by their place in that table. Writing
 * changes nothing in the object, so more lines can be added afterwards and the document written
 * again.
 */
#include "core/foundation/text/rtf_writer.h"

namespace quimbel {

RtfWriter::RtfWriter(QString fontName, int points) : fontName_(std::move(fontName)), points_(points)
{
}

void RtfWriter::addLine(const QString& text, bool bold, TColor color)
{
    lines_.push_back({text, bold, color});
    // Each colour is kept once, in order of first use; that order gives its index.
    if (std::ranges::find(colors_, color) == colors_.end())
        colors_.push_back(color);
}

int RtfWriter::colorIndex(TColor color) const
{
    // Index 0 of the table is the reader's own colour.
    return int(std::ranges::find(colors_, color) - colors_.begin()) + 1;
}

QByteArray rtfEscaped(const QString& text)
{
    QByteArray escaped;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            escaped += '\\';
            escaped += char(code);
        } else if (code == u'\t') {
            escaped += "\\tab ";
        } else if (code < 0x80 && code >= 0x20) {
            escaped += char(code);
        } else if (code >= 0x80) {
            // A signed 16-bit number, then the character that a reader without Unicode shows.
            escaped += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return escaped;
}

QByteArray RtfWriter::bytes() const
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss " +
                     rtfEscaped(fontName_) + ";}}\n{\\colortbl;";
    for (const TColor color : colors_) {
        rtf += "\\red" + QByteArray::number(color.red()) + "\\green" +
               QByteArray::number(color.green()) + "\\blue" + QByteArray::number(color.blue()) +
               ';';
    }
    // RTF counts font sizes in half-points, so 10 points are written as 20.
    rtf += "}\n\\f0\\fs" + QByteArray::number(2 * points_) + '\n';
    for (const Line& line : lines_) {
        // Bold lasts beyond the end of a paragraph, so plain lines must switch it off. The blank
        // ends the control word and is not shown.
        rtf += "\\cf" + QByteArray::number(colorIndex(line.color)) + (line.bold ? "\\b " : "\\b0 ");
        rtf += rtfEscaped(line.text) + "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

} // namespace quimbel
