/*
 * Turns the bytes of an Office Open XML workbook into a Workbook. The relations are read first:
 * they give the shared strings and the styles, which are loaded at once, and the paths of the
 * other parts, kept by id. The workbook part is then walked in order, and each sheet it lists is
 * read on the spot. Cells refer to strings and styles by index, so both lists must be complete,
 * and in file order, before the first sheet is read.
 */
#include "core/formats/workbook/cell_reference.h"
#include "core/formats/workbook/number_format.h"
#include "core/formats/workbook/zipped/xlsx_workbook.h"
#include "core/formats/workbook/zipped/xml_part.h"
#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/foundation/style/font.h"

#include <QHash>

namespace quimbel {
namespace {

/// The runs of a rich text, without their phonetic readings.
QString readRuns(XmlPart& xml, QStringView within)
{
    QString text;
    while (xml.nextElement(within)) {
        if (xml.is(u"t"))
            text += xml.readElementText();
        else if (xml.is(u"rPh"))
            xml.skipCurrentElement();
    }
    // Spreadsheets write a carriage return as this escape, since XML would turn a bare one into a
    // line feed.
    return text.replace("_x000D_", "\r");
}

// An element such as b switches its style on by being there, unless its value says "0", "false" or
// "none". Elements that are not in the table, such as family, add no bits.
CellStyle readXlsxFont(XmlPart& xml)
{
    static const QHash<QString, int> styleBits{
        {"b", fsBold}, {"i", fsItalic}, {"u", fsUnderline}, {"strike", fsStrikeOut}};
    CellStyle font;
    while (xml.nextElement(u"font")) {
        const QString value = xml.attribute(u"val");
        if (xml.is(u"name"))
            font.fontName = value;
        else if (xml.is(u"sz"))
            font.fontSize = value.section('.', 0, 0).toShort();
        else if (xml.is(u"color"))
            font.color = TColor::fromQColor(QColor(xml.attribute(u"rgb").toUInt(nullptr, 16)));
        else if (value != "0" && value != "false" && value != "none")
            font.fontStyle |= styleBits.value(xml.name().toString());
    }
    return font;
}

class XlsxReader {
public:
    explicit XlsxReader(const QByteArray& bytes) : archive_(bytes) {}

    // Relies on the order of the workbook part, where workbookPr precedes the sheets: the date
    // system must be known before any cell is converted.
    Workbook read()
    {
        readRelations();
        Workbook workbook;
        XmlPart xml(archive_.read("xl/workbook.xml"));
        while (xml.nextElement()) {
            if (xml.is(u"workbookPr")) {
                from1904_ = QStringList{"1", "true"}.contains(xml.attribute(u"date1904"));
            } else if (xml.is(u"sheet")) {
                // The entry is taken out of the table, so one relation serves for one sheet at
                // most.
                readSheet(workbook.addSheet(xml.attribute(u"name")),
                          parts_.take(xml.attribute(u"id")));
            } else if (xml.is(u"definedName")) {
                const QString name = xml.attribute(u"name");
                const auto defined = parseDefinedName(name, xml.readElementText(), '!');
                // Names that begin with this prefix are built in, such as print areas, and are not
                // kept.
                if (defined && !name.startsWith("_xlnm."))
                    workbook.names.push_back(*defined);
            }
        }
        return workbook;
    }

private:
    void readRelations()
    {
        XmlPart xml(archive_.read("xl/_rels/workbook.xml.rels"));
        while (xml.nextElement()) {
            const QString target = xml.attribute(u"Target");
            // A target is relative to the xl folder unless it begins with a slash:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and "/xl/styles.xml"
            // becomes "xl/styles.xml".
            const QString part = target.startsWith('/') ? target.mid(1) : "xl/" + target;
            const QString type = xml.attribute(u"Type");
            // A second part of strings would shift no index, as it is not read once the list has
            // entries. A declared but absent part of strings is tolerated, whereas an absent part
            // of styles throws.
            if (type.endsWith("/sharedStrings") && strings_.isEmpty() && archive_.contains(part))
                readStrings(part);
            else if (type.endsWith("/styles") && styles_.isEmpty())
                readStyles(part);
            else
                parts_.insert(xml.attribute(u"Id"), part);
        }
    }

    void readStrings(const QString& part)
    {
        XmlPart xml(archive_.read(part));
        while (xml.nextElement()) {
            // An item without text still adds an empty string, so that the later ones keep their
            // index.
            if (xml.is(u"si"))
                strings_.push_back(readRuns(xml, u"si"));
        }
    }

    // Number formats and fonts precede cellXfs in the file, so both are complete when the cell
    // formats use them. The fonts of conditional styles come later, and so do not disturb the
    // indexes.
    void readStyles(const QString& part)
    {
        QHash<int, QString> formats;
        QList<CellStyle> fonts;
        XmlPart xml(archive_.read(part));
        while (xml.nextElement()) {
            if (xml.is(u"numFmt"))
                formats.insert(xml.attribute(u"numFmtId").toInt(), xml.attribute(u"formatCode"));
            else if (xml.is(u"font"))
                fonts.push_back(readXlsxFont(xml));
            else if (xml.is(u"cellXfs"))
                readCellFormats(xml, fonts, formats);
        }
    }

    void readCellFormats(XmlPart& xml, const QList<CellStyle>& fonts,
                         const QHash<int, QString>& formats)
    {
        // The position plus one is the alignment: "center" is at 1 and gives 2, while a missing or
        // unlisted value is at -1 and gives 0.
        static const QStringList across{"left", "center", "right"};
        static const QStringList down{"top", "center", "bottom"};
        std::shared_ptr<CellStyle> style;
        while (xml.nextElement(u"cellXfs")) {
            if (xml.is(u"xf")) {
                // A font index outside the list gives the default style.
                style = std::make_shared<CellStyle>(fonts.value(xml.attribute(u"fontId").toInt()));
                const int format = xml.attribute(u"numFmtId").toInt();
                // The file's own formats take precedence over the built-in ones of the same
                // number.
                style->numberFormat = formats.value(format, builtInNumberFormat(format));
                // Added before its alignment is known: the list shares the object, so the
                // alignment element that follows still changes it.
                styles_.push_back(style);
            } else if (xml.is(u"alignment") && style) {
                style->alignH = SheetAlignH(across.indexOf(xml.attribute(u"horizontal")) + 1);
                style->alignV = SheetAlignV(down.indexOf(xml.attribute(u"vertical")) + 1);
            }
        }
    }

    /// Rows and cells that state no position follow the previous one.
    void readSheet(Worksheet& sheet, const QString& part)
    {
        XmlPart xml(archive_.read(part));
        // Starting above the first row lets a first row without a number become row 0.
        CellPosition next{0, -1};
        while (xml.nextElement(u"sheetData")) {
            if (xml.is(u"row")) {
                // Numbers count from 1, so "5" gives row 4, and a missing one reads as 0. The
                // bound keeps a huge number at one past the last row.
                const int stated = std::min(xml.attribute(u"r").toInt(), Worksheet::maxRows + 1);
                next = {0, stated > 0 ? stated - 1 : next.row + 1};
            } else if (xml.is(u"c")) {
                // After a cell at C5, one without a reference goes to D5.
                next = parseCellReference(xml.attribute(u"r")).value_or(next);
                sheet.setCell(next.column++, next.row, readCell(xml));
            }
        }
    }

    SheetCell readCell(XmlPart& xml) const
    {
        // A cell without a style index reads as 0 and takes the first format.
        SheetCell cell{.sharedStyle = styles_.value(xml.attribute(u"s").toInt())};
        const QString type = xml.attribute(u"t");
        // Formulas are passed over; their last computed value is in the v element, like that of
        // any other cell.
        while (xml.nextElement(u"c")) {
            if (xml.is(u"is"))
                cell.text = readRuns(xml, u"is");
            else if (xml.is(u"v"))
                setValue(cell, type, xml.readElementText());
        }
        return cell;
    }

    void setValue(SheetCell& cell, const QString& type, const QString& value) const
    {
        if (type == u"s") {
            cell.text = strings_.value(value.toInt());
        } else if (type == u"b") {
            cell.text = value == u"1" ? tr("VRAI") : tr("FAUX");
        } else if ((type.isEmpty() || type == u"n") && !value.isEmpty()) {
            // Only dates depend on the starting year, so other numbers are left as they are. The
            // cell's style must be set by now, for its format decides.
            const bool shifted = from1904_ && isDateFormat(cell.style().numberFormat);
            cell.number = value.toDouble() + (shifted ? daysFrom1900To1904 : 0);
        } else {
            // Takes the results of text formulas and error values as they stand, and leaves an
            // empty number as empty text.
            cell.text = value;
        }
    }

    ZipReader archive_;
    // The paths of the parts not yet read, by relation id.
    QHash<QString, QString> parts_;
    QStringList strings_;
    QList<SharedCellStyle> styles_;
    bool from1904_ = false;
};

} // namespace

Workbook decodeXlsx(const QByteArray& bytes)
{
    return XlsxReader(bytes).read();
}

} // namespace quimbel
