/*
 * Turns the bytes of an OpenDocument spreadsheet into a Workbook, in one forward pass over each
 * XML part. The common styles are read before the content, so that the styles found there can
 * build on them. Cells look their style up by name in a table that both parts fill, and fall back
 * on the style of their column. Since the stream only goes forward, the attributes of an element
 * are taken before its children are read, and reading a cell leaves the stream at that cell's end.
 * Repeated cells are written out one by one, within a budget that the whole file shares.
 */
#include "core/formats/workbook/cell_reference.h"
#include "core/formats/workbook/number_format.h"
#include "core/formats/workbook/zipped/ods_workbook.h"
#include "core/formats/workbook/zipped/xml_part.h"
#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/foundation/style/font.h"

#include <QHash>

namespace quimbel {
namespace {

// Changes only what the element states, so that the values inherited from a parent style remain.
// When both font attributes are given, the family wins, being read last.
void readTextProperties(const XmlPart& xml, CellStyle& style)
{
    const auto has = [&](QStringView key) {
        return !QStringList{"", "none", "normal"}.contains(xml.attribute(key));
    };
    for (const QStringView key : {QStringView(u"font-name"), QStringView(u"font-family")}) {
        if (has(key))
            style.fontName = xml.attribute(key).remove('\'');
    }
    // Sizes are kept in whole points: "10.5pt" gives 10.
    if (has(u"font-size"))
        style.fontSize = xml.attribute(u"font-size").remove("pt").section('.', 0, 0).toShort();
    if (has(u"color"))
        style.color = TColor::fromQColor(QColor(xml.attribute(u"color")));
    style.fontStyle |= (has(u"font-weight") ? fsBold : 0) | (has(u"font-style") ? fsItalic : 0) |
                       (has(u"text-underline-style") ? fsUnderline : 0) |
                       (has(u"text-line-through-style") ? fsStrikeOut : 0);
}

int repeatCount(const XmlPart& xml, QStringView key, int limit)
{
    // A missing or unreadable count converts to 0, which the lower bound raises to 1.
    return std::clamp(xml.attribute(key).toInt(), 1, limit);
}

QString readParagraph(XmlPart& xml)
{
    constexpr int mostBlanks = 255;
    QString text;
    // Text is gathered at any depth, so the words inside spans and links are kept. Damaged XML
    // also ends this loop, and the next call of nextElement then throws.
    while (!xml.atEnd() && !(xml.readNext() == XmlPart::EndElement && xml.is(u"p"))) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.is(u"s"))
            text += QString(repeatCount(xml, u"c", mostBlanks), ' ');
        else if (xml.isStartElement() && xml.is(u"tab"))
            text += '\t';
        else if (xml.isStartElement() && xml.is(u"line-break"))
            text += '\n';
    }
    return text;
}

class OdsReader {
public:
    Workbook read(const ZipReader& archive)
    {
        if (archive.contains("styles.xml"))
            readPart(archive.read("styles.xml"));
        readPart(archive.read("content.xml"));
        if (workbook_.sheets.empty())
            throw Error(tr("Ce fichier ne contient aucune feuille"));
        // The workbook is moved out, so a reader serves for one file.
        return std::move(workbook_);
    }

private:
    void readPart(const QByteArray& bytes)
    {
        XmlPart xml(bytes);
        while (xml.nextElement()) {
            if (xml.is(u"style") && xml.attribute(u"family") == "table-cell")
                readStyle(xml);
            else if (xml.is(u"table"))
                readSheet(xml, workbook_.addSheet(xml.attribute(u"name")));
            else if (xml.is(u"named-range"))
                readName(xml);
        }
    }

    void readName(const XmlPart& xml)
    {
        const QString target = xml.attribute(u"cell-range-address");
        // A name whose target cannot be parsed is left out, without failing the file.
        if (const auto name = parseDefinedName(xml.attribute(u"name"), target, '.'))
            workbook_.names.push_back(*name);
    }

    void readStyle(XmlPart& xml)
    {
        using enum SheetAlignH;
        static const QHash<QString, SheetAlignH> across{
            {"start", left}, {"left", left}, {"center", centre}, {"end", right}, {"right", right}};
        // The position in this list plus one is the SheetAlignV: "middle" is at 1 and gives 2,
        // while a missing or unlisted value is at -1 and gives 0.
        static const QStringList down{"top", "middle", "bottom"};

        const QString name = xml.attribute(u"name");
        // The parent must have been read already; an unknown one gives null, and the style then
        // starts from the defaults.
        const SharedCellStyle parent = styles_.value(xml.attribute(u"parent-style-name"));
        CellStyle style = parent ? *parent : CellStyle();
        while (xml.nextElement(u"style")) {
            if (xml.is(u"text-properties"))
                readTextProperties(xml, style);
            else if (xml.is(u"paragraph-properties"))
                style.alignH = across.value(xml.attribute(u"text-align"), style.alignH);
            else if (xml.is(u"table-cell-properties"))
                style.alignV = SheetAlignV(down.indexOf(xml.attribute(u"vertical-align")) + 1);
        }
        styles_.insert(name, std::make_shared<CellStyle>(style));
    }

    void readSheet(XmlPart& xml, Worksheet& sheet)
    {
        columnStyles_.clear();
        int row = 0;
        while (xml.nextElement(u"table")) {
            if (xml.is(u"table-column")) {
                // The list has one entry per column and stops at the sheet's width: a repeat count
                // is cut to the room left, which may be 0.
                const int room = Worksheet::maxColumns - int(columnStyles_.size());
                columnStyles_.insert(
                    columnStyles_.size(),
                    std::min(room, repeatCount(xml, u"number-columns-repeated", INT_MAX)),
                    styles_.value(xml.attribute(u"default-cell-style-name")));
            } else if (xml.is(u"table-row")) {
                const int count = repeatCount(xml, u"number-rows-repeated", Worksheet::maxRows);
                readRows(xml, sheet, row, count);
                // Holding the row at the limit keeps this sum small, however many repeated rows
                // follow.
                row = std::min(row + count, Worksheet::maxRows);
            } else if (xml.is(u"named-range")) {
                readName(xml);
            }
        }
    }

    /// Empty cells are repeated to the sheet's very edge, so none is kept.
    void readRows(XmlPart& xml, Worksheet& sheet, int firstRow, int rowCount)
    {
        int column = 0;
        while (xml.nextElement(u"table-row")) {
            // Taken before readCell, which moves the stream past these attributes.
            const int count = repeatCount(xml, u"number-columns-repeated", Worksheet::maxColumns);
            const SheetCell cell = readCell(xml, column);
            if (!cell.isEmpty()) {
                // Only the extra copies are charged: a lone cell costs nothing, and one repeated
                // over 3 columns and 2 rows costs 5. The product is made in 64 bits, and passing
                // this test keeps it small enough for the int loop below.
                repeatsLeft_ -= qint64(count) * rowCount - 1;
                if (repeatsLeft_ < 0)
                    throw Error(tr("Ce fichier contient trop de cases"));
                // Fills the block row by row: with a count of 3, index 4 lands one column to the
                // right and one row down.
                for (int index = 0; index < count * rowCount; ++index)
                    sheet.setCell(column + index % count, firstRow + index / count, cell);
            }
            column = std::min(column + count, Worksheet::maxColumns);
        }
    }

    SheetCell readCell(XmlPart& xml, int column) const
    {
        // A column beyond those declared has no style either, and the cell then gets a null one.
        SheetCell cell{.sharedStyle = styles_.value(xml.attribute(u"style-name"),
                                                    columnStyles_.value(column))};
        if (const QString value = xml.attribute(u"value"); !value.isEmpty()) {
            cell.number = value.toDouble();
        } else if (const QString date = xml.attribute(u"date-value"); !date.isEmpty()) {
            cell.number = daysOfDate(QDateTime::fromString(date, Qt::ISODate));
            // The style may be shared with other cells, so the date format goes into a copy.
            CellStyle style = cell.style();
            style.numberFormat = plainDateFormat(*cell.number);
            cell.sharedStyle = std::make_shared<CellStyle>(style);
        }
        QStringList paragraphs;
        // Only direct paragraphs make up the text. Other children, such as annotations, are
        // skipped whole, so that their own paragraphs do not get mixed in.
        while (xml.readNextStartElement()) {
            if (xml.is(u"p"))
                paragraphs.push_back(readParagraph(xml));
            else
                xml.skipCurrentElement();
        }
        cell.text = paragraphs.join('\n');
        return cell;
    }

    Workbook workbook_;
    // Kept from styles.xml to content.xml, under the names that cells and child styles refer to.
    QHash<QString, SharedCellStyle> styles_;
    // Indexed by column, for the sheet being read.
    QList<SharedCellStyle> columnStyles_;
    qint64 repeatsLeft_ = 1'000'000; ///< A few bytes can ask for billions of cells.
};

} // namespace

// Throws an Error if the archive cannot be opened, if content.xml is absent or if it holds no
// sheet.
Workbook decodeOds(const QByteArray& bytes)
{
    return OdsReader().read(ZipReader(bytes));
}

} // namespace quimbel
