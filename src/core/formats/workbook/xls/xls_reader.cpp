/*
 * Decodes an XLS stream into a Workbook in two stages. The global substream comes first and fills
 * the tables of strings, styles, sheets and names; then each sheet's substream is read, and its
 * cells look up those tables by index. Each table therefore has to keep the file's numbering, even
 * for entries that are of no use here. The position of the current cell is kept in fields, since
 * one cell may span two records.
 */
#include "core/formats/workbook/number_format.h"
#include "core/formats/workbook/xls/biff.h"
#include "core/formats/workbook/xls/compound_file.h"
#include "core/formats/workbook/xls/xls_workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QHash>

#include <bit>

namespace quimbel {
namespace {

using biff::RecordReader;

/// Thirty bits of an integer or of a real, which may be in hundredths.
double unpackNumber(quint32 packed)
{
    // Bit 1 marks an integer and bit 0 hundredths. The packed value 49383 is 12345 * 4 + 3, so it
    // gives 12345 and then 123.45. Without bit 1, the upper thirty bits are the top of a double
    // whose other bits are zero.
    const double value = packed & 2 ? double(qint32(packed) >> 2)
                                    : std::bit_cast<double>(quint64(packed & ~3U) << 32);
    return packed & 1 ? value / 100 : value;
}

QString booleanOrErrorText(int value, bool isError)
{
    if (isError)
        return tr("#ERREUR");
    return value ? tr("VRAI") : tr("FAUX");
}

class XlsReader {
public:
    explicit XlsReader(QByteArray stream) : stream_(std::move(stream)) {}

    Workbook read()
    {
        qsizetype offset = 0;
        RecordReader first(stream_, offset);
        if (first.id() != biff::beginOfFile || first.word() != biff::version8)
            throw Error(tr("Seul le format Excel 97-2003 est reconnu"));
        // Starts at 0 again, because the opening record checked above must also count towards the
        // nesting depth.
        readSubstream(0, [this](RecordReader& record) { readGlobal(record); });
        // Has to run before the sheets are read, as store() takes its styles from the list filled
        // here.
        colorStyles();

        for (qsizetype index = 0; index < sheetOffsets_.size(); ++index) {
            // readGlobal() appends an offset and a sheet together, so one index serves both. No
            // sheet is added from here on, which keeps the pointer valid.
            sheet_ = &workbook_.sheets[index];
            readSubstream(sheetOffsets_[index],
                          [this](RecordReader& record) { readCells(record); });
        }
        return std::move(workbook_);
    }

private:
    struct Font {
        CellStyle style;
        int color = 0;
    };

    /// Charts are substreams inside that of their sheet.
    void readSubstream(qsizetype offset, const auto& visit)
    {
        // With a chart inside a sheet the depth goes 1, 2, back to 1, then 0, and the chart's own
        // records at depth 2 are passed over. If the first record opens no substream, the loop
        // ends at once with nothing visited.
        int depth = 0;
        do {
            const qsizetype start = offset;
            RecordReader record(stream_, offset);
            bytesLeft_ -= offset - start;
            // The budget is shared by all substreams. It stops sheet entries that point at the
            // same records from having them read again and again.
            if (bytesLeft_ < 0)
                throw Error(tr("Les feuilles de ce fichier se recouvrent"));
            depth += (record.id() == biff::beginOfFile) - (record.id() == biff::endOfFile);
            if (depth == 1)
                visit(record);
        } while (depth > 0);
    }

    void readGlobal(RecordReader& record)
    {
        switch (record.id()) {
        case biff::password:
            throw Error(tr("Le fichier est protégé par un mot de passe"));
        case biff::dateMode:
            from1904_ = record.word() != 0;
            break;
        case biff::font:
            readFont(record);
            break;
        case biff::numberFormat: {
            // Read in a statement of its own, since the order in which call arguments are
            // evaluated is not fixed.
            const int id = record.word();
            formats_.insert(id, record.text(record.word()));
            break;
        }
        case biff::cellFormat:
            readCellFormat(record);
            break;
        case biff::palette:
            palette_.resize(record.word());
            for (TColor& color : palette_)
                color = {qint32(record.doubleWord() & RGB_MASK)};
            break;
        case biff::sheetEntry:
            sheetOffsets_.push_back(record.doubleWord());
            record.skip(2);
            workbook_.addSheet(record.text(record.byte()));
            break;
        case biff::externalSheets:
            for (int count = record.word(); count > 0; --count) {
                record.skip(2);
                // The position in this list is what the formula of a defined name refers to, so
                // readName() relies on these entries being read first.
                referredSheets_.push_back(record.word());
                record.skip(2);
            }
            break;
        case biff::definedName:
            readName(record);
            break;
        case biff::sharedStrings:
            record.skip(8);
            // Goes on to the end of the record instead of using the counts skipped above. Cells
            // refer to a text by its position in this list.
            while (record.remaining() > 0)
                strings_.push_back(record.text(record.word()));
            break;
        default:
            break;
        }
    }

    void readFont(RecordReader& record)
    {
        // The file leaves out index 4, so the fifth font stored has index 5. An empty entry fills
        // the gap and keeps later indexes right.
        if (fonts_.size() == biff::missingFont)
            fonts_.emplace_back();
        Font& font = fonts_.emplace_back();
        // Whole points only: 210 twips, or 10.5 points, become 10.
        font.style.fontSize = record.word() / biff::twipsPerPoint;
        const int flags = record.word();
        font.color = record.word();
        const bool bold = record.word() >= biff::boldWeight;
        record.skip(2);
        const bool underlined = record.byte() != 0;
        record.skip(3);
        font.style.fontName = record.text(record.byte());
        font.style.fontStyle = (bold ? fsBold : 0) | (flags & biff::italicFlag ? fsItalic : 0) |
                               (underlined ? fsUnderline : 0) |
                               (flags & biff::strikeOutFlag ? fsStrikeOut : 0);
    }

    void readCellFormat(RecordReader& record)
    {
        Font format = fonts_.value(record.word());
        const int id = record.word();
        // A format defined in the file wins over the built-in one of the same id.
        format.style.numberFormat = formats_.value(id, builtInNumberFormat(id));
        record.skip(2);
        const int alignment = record.byte();
        // The low three bits align across and bits 4 to 6 down, the latter counted from one less
        // than SheetAlignV: 0x12 gives 2 across and 2 down. Values past `right` or `bottom` leave
        // the default.
        if (const int across = alignment & 7; across <= int(SheetAlignH::right))
            format.style.alignH = SheetAlignH(across);
        if (const int down = (alignment >> 4 & 7) + 1; down <= int(SheetAlignV::bottom))
            format.style.alignV = SheetAlignV(down);
        cellFormats_.push_back(format);
    }

    /// The palette comes after the fonts that use it.
    void colorStyles()
    {
        for (auto [style, color] : cellFormats_) {
            // With the standard palette, index 10 is entry 2, red. Indexes outside the palette
            // yield a default TColor.
            style.color = palette_.value(color - biff::firstPaletteColor);
            styles_.push_back(std::make_shared<CellStyle>(style));
        }
    }

    void readName(RecordReader& record)
    {
        constexpr int builtInFlag = 0x20;
        const bool builtIn = record.word() & builtInFlag;
        record.skip(1);
        const int length = record.byte();
        const int formulaSize = record.word();
        record.skip(8);
        const QString name = record.text(length);
        constexpr int kindBits = 0x1F; // The others say how the cell is used.
        const int token = formulaSize > 0 ? record.byte() & kindBits : 0;
        const bool isRange = token == (biff::rangeToken & kindBits);
        // Names for anything but one cell or one range are dropped. Masking lets the tokens 0x3A
        // and 0x5A both count as a cell, as each leaves 0x1A.
        if (builtIn || (token != (biff::cellToken & kindBits) && !isRange))
            return;
        // An unknown reference gives -1, which turns into the largest std::size_t and so fails the
        // bounds test below.
        const std::size_t sheet = referredSheets_.value(record.word(), -1);
        const int row = record.word();
        // A range is stored as both rows, then both columns. Skipping the last row leads to the
        // first column, so the name stands for the top left cell.
        record.skip(isRange ? 2 : 0);
        if (sheet < workbook_.sheets.size())
            workbook_.names.push_back({name, workbook_.sheets[sheet].name, record.byte(), row});
    }

    void readCells(RecordReader& record)
    {
        switch (record.id()) {
        case biff::blank:
            startCell(record);
            // An empty cell is stored too, because it can have a style.
            return store({});
        case biff::sharedLabel:
            startCell(record);
            return store({strings_.value(record.doubleWord())});
        case biff::label:
            startCell(record);
            [[fallthrough]];
        // This record has no position of its own: the text belongs to the cell of the formula read
        // before it, still held in row_, column_ and format_.
        case biff::formulaText:
            return store({record.text(record.word())});
        case biff::number:
            startCell(record);
            return store({.number = std::bit_cast<double>(record.integer(8))});
        case biff::packedNumber:
        case biff::packedNumbers:
            return readPackedNumbers(record);
        case biff::booleanOrError: {
            startCell(record);
            const int value = record.byte();
            return store({booleanOrErrorText(value, record.byte())});
        }
        case biff::formula:
            return readFormulaResult(record);
        default:
            return;
        }
    }

    void readPackedNumbers(RecordReader& record)
    {
        constexpr int entrySize = 6;
        row_ = record.word();
        // Serves both kinds of record. A single number leaves exactly one entry of six bytes; a
        // series ends with its last column, whose two bytes are too few for another entry.
        for (column_ = record.word(); record.remaining() >= entrySize; ++column_) {
            format_ = record.word();
            store({.number = unpackNumber(record.doubleWord())});
        }
    }

    /// A result that is no number hides in an impossible real; a text is in the next record.
    void readFormulaResult(RecordReader& record)
    {
        enum Kind { boolean = 1, error = 2 };
        startCell(record);
        const quint64 result = record.integer(8);
        const int kind = result & 0xFF;
        // A double whose top 16 bits are all set is not a number, so that pattern is free to mark
        // other results. The lowest byte then gives the kind and the third byte the value: 01 00
        // 01 00 00 00 FF FF is a true boolean.
        if (result >> 48 != 0xFFFF)
            store({.number = std::bit_cast<double>(result)});
        else if (kind == boolean || kind == error)
            store({booleanOrErrorText(result >> 16 & 0xFF, kind == error)});
        else
            store({});
    }

    void startCell(RecordReader& record)
    {
        row_ = record.word();
        column_ = record.word();
        format_ = record.word();
    }

    void store(SheetCell cell)
    {
        cell.sharedStyle = styles_.value(format_);
        // Dates count from 1904 in some files. Other numbers must stay as they are, so the cell's
        // number format decides.
        if (cell.number && from1904_ && isDateFormat(cell.style().numberFormat))
            *cell.number += daysFrom1900To1904;
        sheet_->setCell(column_, row_, std::move(cell));
    }

    // Must stay declared before bytesLeft_, which is initialised from its size.
    QByteArray stream_;
    qsizetype bytesLeft_ = stream_.size(); ///< No record is read twice in a sound file.
    Workbook workbook_;
    QList<qsizetype> sheetOffsets_;
    QList<int> referredSheets_;
    QStringList strings_;
    QList<Font> fonts_;
    // Kept with colour indexes until colorStyles() turns them into styles_, entry for entry.
    QList<Font> cellFormats_;
    QList<SharedCellStyle> styles_;
    QHash<int, QString> formats_;
    /// The start of the standard palette.
    QList<TColor> palette_{clBlack,   clWhite, clRed,    clLime,  clBlue, clYellow,
                           clFuchsia, clAqua,  clMaroon, clGreen, clNavy, clOlive,
                           clPurple,  clTeal,  clSilver, clGray};
    bool from1904_ = false;

    Worksheet* sheet_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    int format_ = 0;
};

} // namespace

Workbook decodeXls(const QByteArray& bytes)
{
    return XlsReader(readCompoundStream(bytes, "Workbook")).read();
}

} // namespace quimbel
