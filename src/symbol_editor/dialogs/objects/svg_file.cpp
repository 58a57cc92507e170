/*
 * Moves SVG between file bytes and text, and makes the symbol's image from a file. Decoding
 * follows a byte-order mark first, then the XML declaration, then falls back to UTF-8; encoding
 * edits the declaration where needed so that it names the encoding written. loadSvgImage() reads,
 * decodes and measures a file, and keeps the text itself in the image it returns.
 */
#include "symbol_editor/dialogs/objects/svg_file.h"

#include "core/formats/image/picture.h"
#include "core/foundation/error.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QXmlStreamReader>

namespace quimbel::plenor {

namespace {

constexpr int tenthsOfMillimetrePerUnit = 10;

// Group 2 is the opening quote, which must also close; group 3 is the name alone, so a replacement
// leaves the rest of the declaration untouched.
const QRegularExpression declaredEncoding(R"(^(\s*<\?xml[^>]*\bencoding\s*=\s*)(["'])([^"']*)\2)");

std::optional<QStringConverter::Encoding> encodingNamed(const QString& name)
{
    return QStringConverter::encodingForName(name.toLatin1().constData());
}

/// Names `name` in the declaration, if the text has one.
QString declaring(const QString& svg, const QString& name)
{
    QString text = svg;
    const QRegularExpressionMatch match = declaredEncoding.match(text);
    if (match.hasMatch())
        text.replace(match.capturedStart(3), match.capturedLength(3), name);
    return text;
}

} // namespace

QString decodeSvg(const QByteArray& bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes);
    // Latin-1 turns each byte into one character, so an ASCII declaration can be read before the
    // encoding is known. A name that Qt does not know counts as no declaration.
    const QRegularExpressionMatch match = declaredEncoding.match(QString::fromLatin1(bytes));
    const auto declared = match.hasMatch() ? encodingNamed(match.captured(3)) : std::nullopt;
    return QStringDecoder(declared.value_or(QStringConverter::Utf8)).decode(bytes);
}

QByteArray encodeSvg(const QString& svg, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf16) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
        return encoder.encode(declaring(svg, "UTF-16"));
    }
    const QRegularExpressionMatch match = declaredEncoding.match(svg);
    const auto declared = match.hasMatch() ? encodingNamed(match.captured(3)) : std::nullopt;
    // When UTF-16 is not asked for, a declared UTF-16 or UTF-32 is not kept: the text goes out as
    // UTF-8 and its declaration is renamed.
    if (declared && *declared != QStringConverter::Utf16 &&
        *declared != QStringConverter::Utf16LE && *declared != QStringConverter::Utf16BE &&
        *declared != QStringConverter::Utf32 && *declared != QStringConverter::Utf32LE &&
        *declared != QStringConverter::Utf32BE)
        return QStringEncoder(*declared).encode(svg);
    return declaring(svg, "UTF-8").toUtf8();
}

int svgComplexity(const QString& svg)
{
    // An element with a width and a style of two entries weighs 1 + 2 + 2 = 5. Malformed text ends
    // the loop, leaving the count so far.
    int weight = 0;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++weight;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            ++weight;
            if (attribute.name() == u"style")
                weight += int(attribute.value().split(u';', Qt::SkipEmptyParts).size());
        }
    }
    return weight;
}

TImageSVG loadSvgImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QObject::tr("Impossible de lire le fichier %1").arg(path));
    const QString svg = decodeSvg(file.readAll());
    const Picture picture = Picture::fromSvg(svg.toUtf8());
    // An empty size must be refused here, as the width is divided by the height below.
    if (picture.isNull() || picture.size().isEmpty())
        throw Error(QObject::tr("Le fichier %1 n'est pas une image SVG").arg(path));
    const QSize size = picture.size();
    return {.Present = true,
            .L = size.width() * tenthsOfMillimetrePerUnit,
            .H = size.height() * tenthsOfMillimetrePerUnit,
            .Visible = true,
            .Prop_Garder = true,
            .Prop_Ori = double(size.width()) / size.height(),
            .Fichier = path,
            .SVG = svg};
}

} // namespace quimbel::plenor
