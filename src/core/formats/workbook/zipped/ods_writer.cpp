/*
 * Writes a Workbook as an OpenDocument spreadsheet, building the content as one string and zipping
 * it with a fixed manifest. A catalogue numbers the distinct styles of the workbook, and that
 * number ties everything together: it names the cell style, its data style if there is one, and
 * the reference that each written cell makes. Styles are written before the sheets, and the
 * defined names after them. Rows and cells are stored sparsely, so the gaps between them are
 * filled with empty elements to keep the positions right.
 */
#include "core/formats/workbook/cell_reference.h"
#include "core/formats/workbook/number_format.h"
#include "core/formats/workbook/zipped/ods_workbook.h"
#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/foundation/style/font.h"

#include <QLocale>

namespace quimbel {
namespace {

constexpr char odsMediaType[] = "application/vnd.oasis.opendocument.spreadsheet";

constexpr char odsManifest[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"
 manifest:version="1.2">
<manifest:file-entry manifest:full-path="/"
 manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>)";

constexpr char odsContentHead[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content office:version="1.2"
 xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0">)";

/// XML has no way to write most control characters.
QString xmlText(QString text)
{
    // Quotes are escaped as well, so the result fits in an attribute as well as in an element.
    // Line feeds are among the characters removed, so text of several lines must be split
    // beforehand.
    return text.removeIf([](QChar c) { return c < u' ' && c != u'\t'; }).toHtmlEscaped();
}

/// Keeps of a number format that it is a date, or its count of decimals.
QString odsDataStyle(const QString& format, int index)
{
    if (isDateFormat(format)) {
        return QStringLiteral(R"(<number:date-style style:name="N%1">)"
                              R"(<number:day number:style="long"/><number:text>/</number:text>)"
                              R"(<number:month number:style="long"/><number:text>/</number:text>)"
                              R"(<number:year number:style="long"/></number:date-style>)")
            .arg(index);
    }
    // The decimals are the zeros after the point in the format's first section: "0.00;-0.00" gives
    // 2, "0.0#" gives 1, and "0" gives 0.
    return QStringLiteral(R"(<number:number-style style:name="N%1"><number:number )"
                          R"(number:decimal-places="%2" number:min-integer-digits="1"/>)"
                          R"(</number:number-style>)")
        .arg(index)
        .arg(format.section(';', 0, 0).section('.', 1).count('0'));
}

QString odsCellStyle(const CellStyle& style, int index)
{
    // Both tables are indexed by the value of the alignment enums, so their order must follow that
    // of the enums.
    static constexpr const char* across[] = {"", "start", "center", "end"};
    static constexpr const char* down[] = {"automatic", "top", "middle", "bottom"};
    const auto ifStyle = [&](int bit, const char* xml) { return style.fontStyle & bit ? xml : ""; };

    const bool hasFormat = !style.numberFormat.isEmpty();
    // The data style comes just before the cell style that refers to it, and both carry the same
    // index: N3 goes with ce3.
    QString xml = hasFormat ? odsDataStyle(style.numberFormat, index) : QString();
    xml += QStringLiteral(R"(<style:style style:name="ce%1" style:family="table-cell")").arg(index);
    if (hasFormat)
        xml += QStringLiteral(R"( style:data-style-name="N%1")").arg(index);
    xml += QStringLiteral(R"(><style:table-cell-properties style:vertical-align="%1"/>)")
               .arg(down[int(style.alignV)]);
    // An automatic alignment is left out, so the empty first entry of the table is not written.
    if (style.alignH != SheetAlignH::automatic) {
        xml += QStringLiteral(R"(<style:paragraph-properties fo:text-align="%1"/>)")
                   .arg(across[int(style.alignH)]);
    }
    // The three texts are put in by a single call of arg, so a font name that contains "%2" is not
    // taken for a placeholder. The tag stays open for the attributes that the return adds.
    xml += QStringLiteral(
               R"(<style:text-properties fo:font-family="%1" fo:font-size="%2pt" fo:color="%3")")
               .arg(xmlText(style.fontName), QString::number(style.fontSize),
                    style.color.toQColor().name());
    return xml + ifStyle(fsBold, R"( fo:font-weight="bold")") +
           ifStyle(fsItalic, R"( fo:font-style="italic")") +
           ifStyle(fsUnderline, R"( style:text-underline-style="solid")") +
           ifStyle(fsStrikeOut, R"( style:text-line-through-style="solid")") + "/></style:style>";
}

QString odsValue(const SheetCell& cell)
{
    // What counts is whether a number is present, not its value: a cell holding 0 is written as a
    // number.
    if (!cell.number)
        return cell.isEmpty() ? "" : R"( office:value-type="string")";
    if (isDateFormat(cell.style().numberFormat)) {
        // The time of day is kept here, even though the data style shows the date alone.
        return R"( office:value-type="date" office:date-value=")" +
               dateOfDays(*cell.number).toString("yyyy-MM-ddThh:mm:ss") + '"';
    }
    // The shortest form that reads back as the same double, with a point for the decimals whatever
    // the user's locale.
    return R"( office:value-type="float" office:value=")" +
           QString::number(*cell.number, 'g', QLocale::FloatingPointShortest) + '"';
}

QString odsCell(const SheetCell& cell, int style)
{
    QString xml = R"(<table:table-cell table:style-name="ce)" + QString::number(style) + '"' +
                  odsValue(cell) + '>';
    // Each line becomes a paragraph, which the reader joins again with line feeds. Empty text
    // still gives one empty paragraph.
    for (const QString& line : cell.displayedText().split('\n')) {
        // Readers fold runs of blanks, and drop the first of a paragraph.
        QString text = xmlText(line).replace("  ", " <text:s/>").replace('\t', "<text:tab/>");
        // Three blanks inside a line have become a blank, an element and a blank. Two at the start
        // became a blank and an element, and this turns the remaining blank into an element too.
        if (text.startsWith(' '))
            text.replace(0, 1, "<text:s/>");
        xml += "<text:p>" + text + "</text:p>";
    }
    return xml + "</table:table-cell>";
}

QString odsSheet(const Worksheet& sheet, const StyleCatalogue& catalogue)
{
    // At least one column is declared, even for an empty sheet.
    QString xml =
        QStringLiteral(
            R"(<table:table table:name="%1"><table:table-column table:number-columns-repeated="%2"/>)")
            .arg(xmlText(sheet.name), QString::number(std::max(sheet.columnCount, 1)));
    // The first row not yet written. Rows, and the cells within them, must come in ascending order
    // for the gaps to be right.
    int nextRow = 0;
    for (const auto& [row, cells] : sheet.rows) {
        // One repeated element covers the whole gap: after row 0, nextRow is 1, so a next row of 4
        // gives 3 empty rows.
        if (row > nextRow) {
            xml += QStringLiteral(R"(<table:table-row table:number-rows-repeated="%1">)"
                                  R"(<table:table-cell/></table:table-row>)")
                       .arg(row - nextRow);
        }
        xml += "<table:table-row>";
        int nextColumn = 0;
        for (const auto& [column, cell] : cells) {
            // With cells in columns 1 and 4, one empty cell precedes the first and two the second.
            // Adjacent cells give a count of 0, which adds nothing.
            xml += QStringLiteral("<table:table-cell/>").repeated(column - nextColumn);
            xml += odsCell(cell, catalogue.indexOf(cell));
            nextColumn = column + 1;
        }
        xml += "</table:table-row>";
        nextRow = row + 1;
    }
    return xml + "</table:table>";
}

} // namespace

QByteArray encodeOds(const Workbook& workbook)
{
    // The same catalogue numbers the styles here and is searched by odsSheet, so the index must
    // count up in the order of its styles.
    const StyleCatalogue catalogue(workbook);
    QString xml = QString(odsContentHead) + "<office:automatic-styles>";
    for (int index = 0; const CellStyle& style : catalogue.styles())
        xml += odsCellStyle(style, index++);
    xml += "</office:automatic-styles><office:body><office:spreadsheet>";
    for (const Worksheet& sheet : workbook.sheets)
        xml += odsSheet(sheet, catalogue);
    xml += "<table:named-expressions>";
    for (const DefinedName& name : workbook.names) {
        // The dollar sign makes the sheet part of the address absolute.
        xml += QStringLiteral(R"(<table:named-range table:name="%1" table:cell-range-address="$%2")"
                              R"( table:base-cell-address="$%2"/>)")
                   .arg(xmlText(name.name), xmlText(definedNameTarget(name, '.')));
    }
    xml +=
        "</table:named-expressions></office:spreadsheet></office:body></office:document-content>";

    // The media type comes first and uncompressed, so that it can be recognised in the file.
    return encodeZip({{"mimetype", odsMediaType, false},
                      {"META-INF/manifest.xml", odsManifest},
                      {"content.xml", xml.toUtf8()}});
}

} // namespace quimbel
