/*
 * Encodes a Workbook as one XLS stream: the global records first, then one substream per sheet.
 * The sheets are built before the globals although they come later in the file, because writing
 * cells fills the table of shared texts. Fonts likewise collect the colours before the palette is
 * written. Since these tables grow as records are made, a writer serves for one call of stream(),
 * and the workbook must outlive it.
 */
#include "core/formats/workbook/xls/biff.h"
#include "core/formats/workbook/xls/compound_file.h"
#include "core/formats/workbook/xls/xls_workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QHash>
#include <QSize>

#include <bit>

namespace quimbel {
namespace {

using biff::RecordWriter;

constexpr int xlsRows = 65536;
constexpr int xlsColumns = 256;
constexpr int longestXlsText = 32767;
// Font names state their length in one byte, which cannot count further.
constexpr int longestXlsName = 255;
constexpr int styleFormatCount = 15; ///< Those that must come before the formats of cells.
// Lower ids are left to the built-in formats.
constexpr int firstOwnNumberFormat = 164;

enum class Substream { globals = 0x05, worksheet = 0x10 };

QByteArray beginSubstream(Substream kind)
{
    return RecordWriter(biff::beginOfFile).word(biff::version8).word(int(kind)).zeros(12).bytes();
}

QByteArray cellFormatRecord(int font, int numberFormat, const CellStyle& style, bool isStyle)
{
    constexpr int styleWithoutParent = 0xFFF5;
    constexpr int lockedCell = 0x0001;
    constexpr int ownAttributes = 0xFC;
    constexpr int automaticFill = 0x20C0;
    // The file has no value for automatic alignment, so it is written as bottom. The stored value
    // is one less than that of SheetAlignV, which the reader adds back.
    const SheetAlignV down =
        style.alignV == SheetAlignV::automatic ? SheetAlignV::bottom : style.alignV;
    RecordWriter record(biff::cellFormat);
    record.word(font).word(numberFormat).word(isStyle ? styleWithoutParent : lockedCell);
    record.byte(int(style.alignH) | (int(down) - 1) << 4).zeros(2);
    return record.byte(isStyle ? 0 : ownAttributes).zeros(8).word(automaticFill).bytes();
}

class XlsWriter {
public:
    explicit XlsWriter(const Workbook& workbook) : workbook_(workbook), catalogue_(workbook) {}

    QByteArray stream()
    {
        // Must come first: cellRecord() collects the texts and counts that stringRecords() writes
        // below.
        QByteArrayList sheets;
        for (const Worksheet& sheet : workbook_.sheets)
            sheets.push_back(sheetRecords(sheet));
        const QByteArray head = headRecords() + styleRecords();
        const QByteArray tail =
            nameRecords() + stringRecords() + RecordWriter(biff::endOfFile).bytes();
        // Each sheet entry holds the offset of its sheet, which depends on the size of the entries
        // themselves. An offset takes four bytes whatever its value, so a trial run with 0 gives
        // the right size: 20 bytes for a sheet called "Data".
        const qsizetype firstSheet = head.size() + sheetEntries(sheets, 0).size() + tail.size();
        return head + sheetEntries(sheets, firstSheet) + tail + sheets.join();
    }

private:
    static QByteArray headRecords()
    {
        constexpr int utf16 = 1200;
        constexpr int scrollBarsAndTabs = 0x38;
        constexpr int tabBarShare = 600;
        constexpr QSize twips(16000, 10000);
        RecordWriter window(biff::workbookWindow);
        window.zeros(4).word(twips.width()).word(twips.height()).word(scrollBarsAndTabs);
        window.zeros(4).word(1).word(tabBarShare);
        return beginSubstream(Substream::globals) +
               RecordWriter(biff::codePage).word(utf16).bytes() + window.bytes();
    }

    /// Colours beyond the palette's size are lost.
    int colorIndex(TColor color)
    {
        if (!colors_.contains(color) && colors_.size() < biff::paletteSize)
            colors_.push_back(color);
        // Black and white hold indexes 8 and 9, so the first other colour gets 10. A colour that
        // found no room is written as index 8, black.
        return biff::firstPaletteColor + std::max(0, int(colors_.indexOf(color)));
    }

    QByteArray fontRecord(const CellStyle& style)
    {
        const int bits = style.fontStyle;
        const QString name = style.fontName.left(longestXlsName);
        RecordWriter record(biff::font);
        record.word(style.fontSize * biff::twipsPerPoint);
        record.word((bits & fsItalic ? biff::italicFlag : 0) |
                    (bits & fsStrikeOut ? biff::strikeOutFlag : 0));
        record.word(colorIndex(style.color));
        record.word(bits & fsBold ? biff::boldWeight : biff::normalWeight).zeros(2);
        record.byte(bits & fsUnderline ? 1 : 0).zeros(3);
        return record.byte(int(name.size())).text(name).bytes();
    }

    QByteArray styleRecords()
    {
        // Four default fonts take the indexes 0 to 3. As index 4 is left out of the numbering, the
        // next font written is number 5, where the loop starts counting.
        QByteArray fonts = fontRecord({}).repeated(biff::missingFont);
        QByteArray numberFormats;
        // The formats of cells start right after these, so that of catalogue entry n has index 15
        // + n, which cellRecord() relies on.
        QByteArray formats = cellFormatRecord(0, 0, {}, true).repeated(styleFormatCount);
        QStringList codes;
        for (int font = biff::missingFont + 1; const CellStyle& style : catalogue_.styles()) {
            fonts += fontRecord(style);
            const QString code = style.numberFormat.left(longestXlsName);
            // Equal codes share one record: the codes "0.00", none and "0.00" get the ids 164, 0
            // and 164.
            if (!code.isEmpty() && !codes.contains(code)) {
                RecordWriter record(biff::numberFormat);
                record.word(firstOwnNumberFormat + int(codes.size())).word(int(code.size()));
                numberFormats += record.text(code).bytes();
                codes.push_back(code);
            }
            const int id = code.isEmpty() ? 0 : firstOwnNumberFormat + int(codes.indexOf(code));
            formats += cellFormatRecord(font++, id, style, false);
        }
        // Comes after the loop because fontRecord() may still add colours. Unused entries are
        // filled with a default TColor, as the record announces the full size.
        RecordWriter palette(biff::palette);
        palette.word(biff::paletteSize);
        for (int index = 0; index < biff::paletteSize; ++index)
            palette.doubleWord(TColor::fromQColor(colors_.value(index).toQColor()).value);
        return fonts + numberFormats + formats + palette.bytes();
    }

    QByteArray sheetEntries(const QByteArrayList& sheets, qsizetype offset) const
    {
        QByteArray records;
        for (qsizetype index = 0; index < sheets.size(); ++index) {
            const QString& name = workbook_.sheets[index].name;
            RecordWriter record(biff::sheetEntry);
            // The name's length takes one byte. writeWorkbook() has cut names to 31 characters by
            // then.
            records += record.doubleWord(offset).zeros(2).byte(int(name.size())).text(name).bytes();
            // Sheets follow one another without gaps, in the order of their entries.
            offset += sheets[index].size();
        }
        return records;
    }

    QByteArray nameRecords() const
    {
        constexpr int thisWorkbook = 0x0401;
        // One byte for the token and two each for sheet, row and column.
        constexpr int formulaSize = 7;
        if (workbook_.names.empty())
            return {};
        const int count = int(workbook_.sheets.size());
        RecordWriter sheets(biff::externalSheets);
        sheets.word(count);
        // One reference per sheet, with that sheet as both first and last. The number of a
        // reference is thus the sheet's own index, which the formulas below use.
        for (int index = 0; index < count; ++index)
            sheets.word(0).word(index).word(index);
        QByteArray records =
            RecordWriter(biff::supportingBook).word(count).word(thisWorkbook).bytes() +
            sheets.bytes();

        for (const DefinedName& defined : workbook_.names) {
            const Worksheet* sheet = workbook_.findSheet(defined.sheet);
            // A name whose sheet does not exist is left out.
            if (!sheet)
                continue;
            const QString name = defined.name.left(longestXlsName);
            RecordWriter record(biff::definedName);
            record.zeros(3).byte(int(name.size())).word(formulaSize).zeros(8).text(name);
            record.byte(biff::cellToken).word(int(sheet - workbook_.sheets.data()));
            records += record.word(defined.row).word(defined.column).bytes();
        }
        return records;
    }

    QByteArray stringRecords() const
    {
        constexpr int lengthFlagsAndCharacter = 5;
        QByteArray records;
        RecordWriter record(biff::sharedStrings);
        // First how often the texts are used, then how many there are: cells with A, B and A give
        // 3 and 2.
        record.doubleWord(labelCount_).doubleWord(strings_.size());
        // Closes the full record and goes on in a continuation, which the reader joins to it
        // again.
        const auto carryOn = [&] {
            records += std::exchange(record, RecordWriter(biff::continuation)).bytes();
        };
        for (QStringView rest : strings_) {
            // The length, the flags and at least one character stay in one record. With 8219 bytes
            // used there is room for exactly one character; with more, the text starts in a
            // continuation.
            if (record.size() + lengthFlagsAndCharacter > biff::longestRecord)
                carryOn();
            record.word(int(rest.size()));
            for (;;) {
                // One byte goes to the flags and two to each character, so an empty continuation
                // takes 4111 characters. text() writes the flags anew for each piece, as the
                // reader expects after a joint.
                const qsizetype room = (biff::longestRecord - record.size() - 1) / 2;
                record.text(rest.left(room));
                if (rest.size() <= room)
                    break;
                rest = rest.mid(room);
                carryOn();
            }
        }
        return records + record.bytes();
    }

    QByteArray cellRecord(int column, int row, const SheetCell& cell)
    {
        const auto start = [&](biff::Id id) {
            return RecordWriter(id).word(row).word(column).word(styleFormatCount +
                                                                catalogue_.indexOf(cell));
        };
        // The number is tested first, so a cell that has one is written as a number whatever its
        // text.
        if (cell.number)
            return start(biff::number).integer(std::bit_cast<quint64>(*cell.number), 8).bytes();
        if (cell.isEmpty())
            return start(biff::blank).bytes();
        if (!stringIndexes_.contains(cell.text)) {
            // The key is the whole text, while the list gets it cut to the longest length allowed.
            // The index is the list's size before the append.
            stringIndexes_.insert(cell.text, strings_.size());
            strings_.push_back(cell.text.left(longestXlsText));
        }
        ++labelCount_;
        return start(biff::sharedLabel).doubleWord(stringIndexes_[cell.text]).bytes();
    }

    QByteArray sheetRecords(const Worksheet& sheet)
    {
        constexpr int usualView = 0x00B6;
        constexpr int shownFirst = 0x0600;
        // Checked before any cell is written, as rows and columns are stored in 16 bits and larger
        // ones would wrap round.
        if (sheet.rowCount > xlsRows || sheet.columnCount > xlsColumns)
            throw Error(tr("Le format XLS est limité à 65536 lignes et 256 colonnes"));

        RecordWriter extent(biff::dimensions);
        extent.zeros(4).doubleWord(sheet.rowCount).zeros(2).word(sheet.columnCount).zeros(2);
        QByteArray records = beginSubstream(Substream::worksheet) + extent.bytes();
        for (const auto& [row, cells] : sheet.rows) {
            for (const auto& [column, cell] : cells)
                records += cellRecord(column, row, cell);
        }
        // Compares addresses, so the argument has to be the workbook's own sheet and not a copy.
        const int view = usualView | (&sheet == &workbook_.sheets.front() ? shownFirst : 0);
        return records + RecordWriter(biff::sheetWindow).word(view).zeros(16).bytes() +
               RecordWriter(biff::endOfFile).bytes();
    }

    const Workbook& workbook_;
    StyleCatalogue catalogue_;
    // The order gives the colour indexes, so entries must not be moved once a font refers to them.
    QList<TColor> colors_{clBlack, clWhite};
    QStringList strings_;
    QHash<QString, qsizetype> stringIndexes_;
    int labelCount_ = 0;
};

} // namespace

QByteArray encodeXls(const Workbook& workbook)
{
    return compoundFileOf("Workbook", XlsWriter(workbook).stream());
}

} // namespace quimbel
