/*
 * Checks the line format of documents: fields ended by "·", sections headed by "¤#A¤" and the
 * like, and blocks closed by "¤#FIN¤". Small values go through a reader or a writer; whole texts
 * go through a file object that finds sections and blocks, gives their lines by position and tells
 * where a document is cut short. Files on disk are loaded whole, by windows or in pieces, and must
 * read the same each way. A damaged field gives a format error, and reading a whole document turns
 * failures into errors that name file and line.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "support/foundation/test_environment.h"

#include <QFile>

#include <gmock/gmock.h>

#include <numeric>

namespace quimbel {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A separator ends a field rather than standing between two, so "a··" has two fields, the second
// empty; a last field without one counts too, and an empty text is one empty field.
TEST(LineFormat, AFinalSeparatorOpensNoField)
{
    EXPECT_EQ(DecouperChamps(u"a·b·"), QStringList({"a", "b"}));
    EXPECT_EQ(DecouperChamps(u"a··"), QStringList({"a", ""}));
    EXPECT_EQ(DecouperChamps(u""), QStringList{""});
    EXPECT_EQ(LineReader(u"a··").remaining(), 2);
    EXPECT_EQ(LineReader(u"a·b").remaining(), 2);
}

TEST(LineFormat, ARecordReadsAndWritesTheSameLine)
{
    const QString line = "Times New Roman·250·90·-16777208·3·";
    const auto font = fromLine<TPolice>(line);
    EXPECT_EQ(font, (TPolice{"Times New Roman", 250, 90, {-16777208}, fsBold | fsItalic}));
    EXPECT_EQ(toLine(font), line);
    EXPECT_EQ(fromLine<double>(u"63,5·"), 63.5);
    // The lowest int is written as a difference because 2147483648 does not fit in an int.
    // Separator, line break and section sign inside a text each become a space, or they would
    // split the line.
    EXPECT_EQ(toLine(0.1, true, -2147483647 - 1, "a·b\n¤"), "0.1·1·-2147483648·a b  ·");
}

TEST(LineFormat, DamagedFieldsAreRefused)
{
    // In order: a field missing, a letter in a number, a value that the style does not accept, an
    // empty number, and one more than the largest int.
    for (const QString line :
         {"0·20·0·0·1·", "0·2x·0·0·1·0·", "0·20·8·0·1·0·", "0··0·0·1·0·", "0·2147483648·0·0·1·0·"})
        EXPECT_THROW(fromLine<TTraitStyle>(line), FormatError) << line.toStdString();

    std::vector<TPoint> points;
    // Two numbers make one point; a count of two billion must end in a format error, not in an
    // attempt to hold that many.
    EXPECT_THROW(LineReader(u"1·2·").repeated(points, 2'000'000'000), FormatError);
}

TEST(LineFormat, BlocksEndAtFinInAnyCaseAndComeInOrder)
{
    const TStringListFile file("banner\r\n\r\n¤#B·1¤\n¤#A¤\r7·\r\n¤#fin¤\n¤#B·0¤\n¤#FIN¤\n"
                               "¤#B·2¤\n¤#A¤\n¤#C¤\n9·\n¤#FIN¤");
    const auto blocks = file.root().numberedBlocks(u"#B", 2'000'000'000);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].block.LireSection(u"#A")[0].as<int>(), 7);
    EXPECT_EQ(blocks[0].block.LireSection(u"#A")[0].number(), 5);
    EXPECT_FALSE(blocks[0].block.LireSection(u"#C"));
    EXPECT_EQ(blocks[1].index, 2);
    EXPECT_TRUE(blocks[1].block.LireSection(u"#A"));
    // The end mark is found in any case, but this key only as written.
    EXPECT_FALSE(file.root().LireSection(u"#a"));
}

TEST(LineFormat, EveryEncodingReadsBackAndAnErrorNamesFileAndLine)
{
    const QString path = test::scratchPath("été.kvs");
    for (const auto encoding : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16,
                                TextEncoding::Utf16BigEndian}) {
        DocumentWriter writer(encoding);
        // These letters exist in Windows-1252 too, so the ANSI round loses none of them.
        writer.section(u"#A", "œ€é");
        EXPECT_EQ(writer.text(), "¤#A¤\r\nœ€é·\r\n");
        writer.save(path);
        EXPECT_EQ(EncodageFichier(path), encoding);
        EXPECT_EQ(readTextFile(path), "¤#A¤\r\nœ€é·\r\n");
    }
    // In memory every unit is kept as it is, a lone surrogate included.
    const QString lone = QChar(0xD800) + QString("a");
    EXPECT_EQ(toLine(lone), lone + "·");

    const auto readNumber = [](const TStringListFile& file) {
        return file.root().LireSection(u"#A")[0].as<int>();
    };
    EXPECT_THAT([&] { readDocumentFile(path, readNumber); },
                ThrowsMessage<Error>(AllOf(HasSubstr("été.kvs"), HasSubstr("Ligne 2"))));
    EXPECT_THROW(DocumentWriter(TextEncoding::Utf8).save(test::scratchPath("gone/a.kvs")), Error);
}

namespace {

/// The fields of a line as its reader gives them, one after the other.
QString fieldsOf(const Line& line)
{
    LineReader reader = line.reader();
    QStringList fields;
    while (!reader.atEnd())
        fields << reader.nextField().toString();
    return fields.join(u'|');
}

/// What a reader can learn of a file: its lines, the sections and blocks found, and where it stops.
QStringList structureOf(const TStringListFile& file)
{
    QStringList seen{file.banner()};
    for (const Line& line : file.root().lines()) {
        seen << QString("%1%2 %3 %4")
                    .arg(line.isHead() ? "¤" : "")
                    .arg(line.number())
                    .arg(line.text(), fieldsOf(line));
    }
    // The keys cover letters beyond ASCII, the end mark itself, and a numbered head asked for as a
    // plain section.
    for (const QStringView key : {u"#A", u"#é€", u"#FIN", u"#B·0"}) {
        const Section section = file.root().LireSection(key);
        seen << key.toString() + " " + QString::number(section.size()) +
                    (section.empty() ? QString() : section[0].text());
    }
    for (const NumberedBlock& numbered : file.root().numberedBlocks(u"#B", 3))
        seen << QString("#B·%1 %2").arg(numbered.index).arg(numbered.block.lines().size());
    seen << QString::number(file.cutShortAt().value_or(-1));
    return seen;
}

} // namespace

TEST(LineFormat, AFileReadsAsItsWholeDecodedTextInEveryEncoding)
{
    const QString path = test::scratchPath("bytes.kvs");
    const QByteArray utf8Mark = "\xEF\xBB\xBF";
    // Where a digit follows a hex escape, it stands in a literal of its own, since the escape
    // would otherwise take the digit in. Cases that start without a byte order mark are meant as
    // ANSI bytes.
    const QByteArray cases[] = {
        "b\r\n\r\n\r\n\xA4#A\xA4\r\n\x80\x81\xA4\r\n\r\xA4#\xC9\x80\xA4\n1\xB7\r\n\xA4#B\xB7"
        "0\xA4\n\xA4#fin\xA4\n\xA4#B\xB7x\xA4\n\xA4",
        utf8Mark +
            "b\n\xC2\xA4#A\xC2\xA4\r\n\xE2\x82\r\n\xED\xA0\x80\xC2\xA4\n\xC2\xA4#\xC3\xA9"
            "\xE2\x82\xAC\xC2\xA4\n" +
            utf8Mark +
            "x\xC2\xB7\n\n\n\xC2\xA4#B\xC2\xB7"
            "0\xC2\xA4\r\r\n\xC2\xA4#FIN\xC2\xA4\n\xC2\xA4#FIN\xC2\xA4\xE2\x82",
        utf8Mark + "b\n\xC2\xA4\n\xC2\xA4#A\xC2\xA4\n1\xC2\xB7\n\xC2\xA4#Fin\xC2\xA4\xF0\x9F",
        utf8Mark + "b\n\xC2\xA4#A\xC2\xA4\n1\xC2\xB7\n\xC2\xA4#FIN\xC2\xA4\x80",
        // Characters written too long, a lone trailing byte, a lead without its trail.
        utf8Mark +
            "b\n\xC2\xA4#A\xC2\xA4\n\xC1\xBF\xC2\xB7\n\x80\xC2\xB7\n\xDF\xBF\xC2\n\xC3(\xC2\xB7\n"
            "\xE0\x80\xAF\n",
        // "¤#A¤", a lone surrogate, "¤" in UTF-16.
        QByteArray::fromHex("fffe a400 2300 4100 a400 0a00 00d8 0a00 a400"),
        "",
        utf8Mark,
        "\r\n\r\n",
        // Runs of empty lines and line breaks of both kinds where the pieces may be cut.
        "b\r\n\r\n\n\xA4#A\xA4\r\n\n\n1\r\n\r\r\n\xA4#B\xB7"
        "0\xA4\n\r\n\r\n2\xB7\r\n\n\xA4#FIN\xA4\r\n\r\n\xA4#B\xB7"
        "1\xA4\r\n3\n\n\n\xA4#FIN\xA4",
    };
    // A large file is read a window at a time, and its lines found in pieces side by side; here
    // windows of a few bytes, that cut lines, and pieces of a few bytes wherever they fall.
    const FileReading byWindows{.largestWholeFile = 0, .windowSize = 5};
    const FileReading byPieces{.unitsPerPiece = 2};
    const FileReading byWindowsInPieces{.largestWholeFile = 0, .windowSize = 5, .unitsPerPiece = 3};
    for (const QByteArray& bytes : cases) {
        writeFileAtomically(path, bytes);
        // The reference: the bytes decoded in one go and read from memory. Each way of loading
        // must give the same lines, sections, blocks and cut.
        const QStringList decoded = structureOf(TStringListFile(readTextFile(path)));
        for (const FileReading& reading : {FileReading(), byWindows, byPieces, byWindowsInPieces}) {
            EXPECT_EQ(structureOf(TStringListFile::load(path, reading)), decoded)
                << bytes.toHex().toStdString() << " in pieces of " << reading.unitsPerPiece;
        }
    }
}

TEST(LineFormat, EachLineReadsAsItsOwnTextWhateverWasReadBefore)
{
    // Readers decode into room that earlier ones left: a short line after a long one, a line
    // of another code page's letters after an ASCII one, and a reader still held while the next
    // line is read.
    const QString path = test::scratchPath("reused.kvs");
    const QByteArray longLine = QByteArray("123\xB7").repeated(300);
    // The same lines in Windows-1252 and then in UTF-8; byte 81 has no letter in the code page and
    // comes out as U+0081, which UTF-8 writes as C2 81.
    const QByteArray cp1252 = "b\r\n\xA4#A\xA4\r\n" + longLine +
                              "\r\n7\xB7\r\n\x80\x81\x9F\xFF\xB7" + "2,5\xB7\r\n-4\xB7\r\n";
    const QByteArray utf8 = "\xEF\xBB\xBF"
                            "b\n\xC2\xA4#A\xC2\xA4\n" +
                            QByteArray("123\xC2\xB7").repeated(300) +
                            "\n7\xC2\xB7\n\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF\xC2\xB7"
                            "2,5\xC2\xB7\n-4\xC2\xB7\n";
    for (const QByteArray& bytes : {cp1252, utf8}) {
        writeFileAtomically(path, bytes);
        const TStringListFile file = TStringListFile::load(path);
        const Section section = file.root().LireSection(u"#A");
        ASSERT_EQ(section.size(), 4);
        EXPECT_EQ(fieldsOf(section[0]), QStringList(300, "123").join(u'|'));
        // This reader is left open at its first field while two other lines are read; at the end
        // it must still give 7.
        LineReader held = section[1].reader();
        QString text;
        double ratio = 0;
        section[2].read(text, ratio);
        EXPECT_EQ(text, QStringView(u"€\u0081Ÿÿ"));
        EXPECT_EQ(ratio, 2.5);
        EXPECT_EQ(section[3].as<int>(), -4);
        EXPECT_EQ(held.next<int>(), 7);
    }
}

TEST(LineFormat, AFileThatChangesWhileItIsReadIsRefused)
{
    const QString path = test::scratchPath("changing.kvs");
    writeFileAtomically(path, "b\r\n\xA4#A\xA4\r\n1\xB7\r\n" +
                                  QByteArray("\xA4#B\xA4\r\n2\xB7\r\n").repeated(20));
    // Loading finds the sections; with windows of 2 bytes, the text of early lines is read from
    // disk again when asked for.
    const TStringListFile file =
        TStringListFile::load(path, {.largestWholeFile = 0, .windowSize = 2});
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("3\xB7\r\n");
    // QFile buffers its writes; closing makes sure that the added line is on disk before the next
    // read.
    changed.close();
    // The few windows kept hold the end of the file, not its first section.
    EXPECT_THAT([&] { file.root().LireSection(u"#A")[0].as<int>(); },
                ThrowsMessage<Error>(HasSubstr("a changé pendant sa lecture")));
}

TEST(LineFormat, ADocumentWithoutItsOwnEndIsCutShortAtItsLastWholeLine)
{
    // How blocks are read before the cut is asked for: not at all, each closed by the next end
    // mark, or with sections inside that have ends of their own.
    enum Reading { headsOnly, simpleBlocks, nestingBlocks };
    struct Case {
        const char16_t* text;
        Reading reading;
        std::optional<int> cutAt;
    };
    // cutAt is the number of the last whole line. Where the text stops at "12", with neither
    // separator nor line break, that may be half a number, so the answer is 2; "1·" with a lone
    // carriage return is whole and gives 3.
    const Case cases[] = {
        {u"b\r\n¤#A¤\r\n1·\r\n¤#FIN¤\r\n", headsOnly, std::nullopt},
        {u"b\r\n¤#A¤\r\n1·\r\n¤#fin¤", headsOnly, std::nullopt},
        {u"b\r\n¤#A¤\r\n1·\r\n\r\n", headsOnly, 3},
        {u"b\r\n¤#A¤\r\n1·\r", headsOnly, 3},
        {u"b\r\n¤#A¤\r\n1·\r\n¤#FI", headsOnly, 3},
        {u"b\r\n¤#A¤\r\n12", headsOnly, 2},
        {u"", headsOnly, 0},
        // The last block takes the only "¤#FIN¤" left.
        {u"b\n¤#B·0¤\n¤#A¤\n1·\n¤#FIN¤\n¤#FIN¤\n", simpleBlocks, std::nullopt},
        {u"b\n¤#B·0¤\n¤#A¤\n1·\n¤#FIN¤\n", simpleBlocks, 5},
        {u"b\n¤#F·0¤\n¤#S¤\n¤#FIN¤\n¤#FIN¤\n¤#FIN¤\n", nestingBlocks, std::nullopt},
        {u"b\n¤#F·0¤\n¤#S¤\n¤#FIN¤\n¤#FIN¤\n", nestingBlocks, 5},
        // A block that the next one ends leaves the document its end.
        {u"b\n¤#F·0¤\n¤#C¤\n1·\n¤#FIN¤\n", nestingBlocks, std::nullopt},
    };
    for (const Case& test : cases) {
        const TStringListFile file{QString::fromUtf16(test.text)};
        // Blocks must be read before cutShortAt, since reading them settles which end marks are
        // theirs and whether one is left for the document.
        if (test.reading == simpleBlocks)
            file.root().numberedBlocks(u"#B", 1);
        if (test.reading == nestingBlocks)
            file.root().nestingBlocks(u"#F", 1);
        EXPECT_EQ(file.cutShortAt(), test.cutAt) << QString::fromUtf16(test.text).toStdString();
    }

    const TStringListFile partial(QString::fromUtf16(u"b\r\n¤#A¤\r\n12"));
    EXPECT_TRUE(partial.root().LireSection(u"#A").empty()) << "a line cut in two is not read";
}

TEST(LineFormat, AReaderRefusesADocumentCutShortOrGivesWhereItStops)
{
    const QString path = test::scratchPath("coupé.kvs");
    writeTextFile(path, u"b\r\n¤#A¤\r\n7·\r\n8·\r\n", TextEncoding::Utf8);
    const auto readNumber = [](const TStringListFile& file) {
        return file.root().LireSection(u"#A")[1].as<int>();
    };
    // Refused although the line asked for, the 8, is there and readable.
    EXPECT_THAT([&] { readDocumentFile(path, readNumber); },
                ThrowsMessage<Error>(AllOf(HasSubstr("coupé.kvs"), HasSubstr("est incomplet"),
                                           HasSubstr("ligne 4"))));

    const auto read = readDocumentFileAllowingCut(path, readNumber);
    EXPECT_EQ(read.document, 8);
    EXPECT_EQ(read.cutShort, (CutShort{path, 4}));

    // A reader that fails on what is left of the file says that it is cut.
    const auto readMissing = [](const TStringListFile& file) {
        return file.root().LireSection(u"#A")[2].as<int>();
    };
    EXPECT_THAT([&] { readDocumentFileAllowingCut(path, readMissing); },
                ThrowsMessage<Error>(AllOf(HasSubstr("est incomplet"), HasSubstr("ligne 4"),
                                           HasSubstr("Ligne 2: il manque une ligne"))));
}

TEST(LineFormat, ALongListSharedAmongThreadsKeepsItsOrderAndItsFailures)
{
    // Long enough to be shared out among threads, and each number different, so that a swapped
    // part would show.
    std::vector<int> numbers(5000);
    std::iota(numbers.begin(), numbers.end(), -2500);
    QString expected = "¤#A¤\r\n";
    for (const int number : numbers)
        expected += QString::number(number) + "·\r\n";
    for (const auto encoding : {TextEncoding::Utf8, TextEncoding::Utf16}) {
        DocumentWriter writer(encoding);
        writer.records(u"#A", numbers);
        EXPECT_EQ(writer.text(), expected);
    }

    DocumentWriter failing;
    // Fails far into the list, where another thread than the caller's may be at work; the error
    // must still reach the caller.
    const auto failLate = [](DocumentWriter&, int, int index) {
        if (index == 4000)
            throw Error("plus de mémoire");
    };
    EXPECT_THROW(failing.each(numbers, failLate), Error);
}

} // namespace quimbel
