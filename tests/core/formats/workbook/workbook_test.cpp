/*
 * Writes workbooks with the program's own writer, reads them back, and has Python and LibreOffice
 * handle the same files to show that other programs understand them. sample() builds the reference
 * workbook and expectSample() checks a file against it, so a change to one must be matched in the
 * other. Steps hand files on by name in the scratch folder, and later steps read what earlier ones
 * left there. Further tests time long sheets, feed in broken files and check how numbers are
 * shown.
 */
#include "core/formats/workbook/number_format.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/number_text.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using test::scratchPath;

const QString priceSheet = "Tarif été";
const QString trickyText = "Résistance  10 Ω <&>";
// Twelve thousand characters take 24,000 bytes in UTF-16, well past the 8,224 that one BIFF8
// record can hold, so an xls has to continue the string over several records. Ω is outside
// Latin-1, which rules out one byte a character.
const QString longText = QString("éΩ").repeated(6000);
const CellStyle heading{"Courier New", 14, fsBold, clRed, SheetAlignH::centre, SheetAlignV::top};
const QStringList binaryFormats{"xls", "xlsx", "ods"};

// Users wait for a long sheet at most a second; slower builds get more time.

SheetCell numberCell(double value, const QString& format)
{
    return {{}, value, std::make_shared<CellStyle>(CellStyle{.numberFormat = format})};
}

Workbook sample()
{
    Workbook workbook;
    workbook.addSheet("Notes").appendRow({{longText}});
    Worksheet& sheet = workbook.addSheet(priceSheet);
    sheet.setCell(0, 0, {trickyText, {}, std::make_shared<CellStyle>(heading)});
    sheet.setCell(2, 2, numberCell(12.5, "0.00"));
    // Day 45351 counted from 30 December 1899 is 29 February 2024, the date expectSample looks
    // for.
    sheet.setCell(3, 2, numberCell(45351, "dd/mm/yyyy"));
    workbook.names = {{"Prix", priceSheet, 2, 2}};
    return workbook;
}

void expectSample(const QString& path, bool withNames = true)
{
    SCOPED_TRACE(path.toStdString());
    const Workbook workbook = readWorkbook(path);
    ASSERT_EQ(workbook.sheets.size(), 2U);
    const Worksheet& sheet = workbook.sheets[1];
    EXPECT_EQ(sheet.name, priceSheet);
    // The cells are dereferenced below, so a missing one has to end the check here.
    ASSERT_TRUE(workbook.sheets[0].cell(0, 0) && sheet.cell(0, 0) && sheet.cell(2, 2) &&
                sheet.cell(3, 2));
    EXPECT_TRUE(workbook.sheets[0].cell(0, 0)->text == longText);
    EXPECT_EQ(sheet.cell(0, 0)->text, trickyText);
    CellStyle looks = sheet.cell(0, 0)->style();
    // The heading sets no number format, so whatever format the reader gives this text cell is
    // kept out of the comparison.
    looks.numberFormat.clear();
    EXPECT_TRUE(looks == heading);
    EXPECT_EQ(sheet.cell(2, 2)->number, 12.5);
    EXPECT_EQ(sheet.cell(2, 2)->displayedText().replace(',', '.'), "12.50");
    EXPECT_EQ(sheet.cell(3, 2)->rawText(), "29/02/2024");
    EXPECT_TRUE(!withNames || workbook.names == sample().names);
}

int runPython(const QString& action, const QString& path)
{
    const QString script = test::sourcePath("core/formats/workbook/other_programs.py");
    // execute gives -2 when Python cannot start and -1 when it crashes, so comparing with 0
    // catches both.
    return QProcess::execute("/usr/bin/python3", {script, action, path});
}

void expectRefused(const QString& name, const QByteArray& bytes)
{
    writeFileAtomically(scratchPath(name), bytes);
    try {
        readWorkbook(scratchPath(name));
        ADD_FAILURE() << name.toStdString();
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(name));
    }
}

TEST(Workbook, PythonLibrariesReadOurFilesAndWeReadTheirs)
{
    for (const QString format : {"xlsx", "xls"}) {
        writeWorkbook(sample(), scratchPath("ours." + format));
        EXPECT_EQ(runPython("check", scratchPath("ours." + format)), 0);
        ASSERT_EQ(runPython("write", scratchPath("theirs." + format)), 0);
        expectSample(scratchPath("theirs." + format), format == "xlsx");
    }
}

TEST(Workbook, EachFormatSurvivesAConversionByLibreOffice)
{
    for (int index = 0; index < binaryFormats.size(); ++index) {
        const QString from = binaryFormats[index];
        // The formats form a ring: xls goes to xlsx, xlsx to ods, and ods back to xls.
        const QString to = binaryFormats[(index + 1) % binaryFormats.size()];
        // The source format is the base name, so xls.xls becomes xls.xlsx and no conversion
        // overwrites the result of another.
        const QString ours = scratchPath(from + '.' + from);
        writeWorkbook(sample(), ours);
        expectSample(ours);
        // A profile in the scratch folder keeps this run apart from the user's LibreOffice
        // settings and from an instance already open.
        ASSERT_EQ(QProcess::execute("soffice", {"-env:UserInstallation=file://" + scratchPath("lo"),
                                                "--headless", "--convert-to", to, "--outdir",
                                                scratchPath(), ours}),
                  0);
        expectSample(scratchPath(from + '.' + to));
    }
}

/// Writes and reads a sheet of `rows` rows in `format`, and gives the time of each.
std::pair<qint64, qint64> writeAndRead(const Workbook& workbook, const QString& format,
                                       const QString& name)
{
    QElapsedTimer timer;
    timer.start();
    writeWorkbook(workbook, scratchPath(name + '.' + format));
    const qint64 written = timer.restart();
    readWorkbook(scratchPath(name + '.' + format));
    return {written, timer.elapsed()};
}

Workbook longSheet(int rows)
{
    Workbook workbook;
    // At 44 characters, with a colon, a slash and brackets, this name breaks Excel's rules, which
    // allow 31 characters and none of these signs. The test finds the sheet by position, so the
    // name need not come back unchanged.
    Worksheet& sheet = workbook.addSheet("Nomenclature: folios 1/20 [tous les repères]");
    for (int row = 0; row < rows; ++row)
        sheet.appendRow({{QString("KM%1").arg(row)}, {"a;\"b\"\nc"}, {.number = row}});
    return workbook;
}

TEST(Workbook, ALongSheetComesBackWholeInLinearTime)
{
    constexpr int shortRows = 2000;
    constexpr int longRows = 20000;
    // Ten times the rows; a reader or writer that went over its rows again for each row would
    // take a hundred times as long.
    constexpr qint64 mostGrowth = 40;
    const Workbook workbook = longSheet(longRows);
    const Workbook small = longSheet(shortRows);
    for (const QString& format : binaryFormats + QStringList{"csv"}) {
        SCOPED_TRACE(format.toStdString());
        const auto [smallWritten, smallRead] = writeAndRead(small, format, "court");
        const auto [written, reread] = writeAndRead(workbook, format, "long");
        RecordProperty(format.toStdString() + "_write_ms", int(written));
        RecordProperty(format.toStdString() + "_read_ms", int(reread));
        // A short run can round down to 0 ms, and no time is below 40 times 0. Counted as 1 ms, it
        // still allows up to 39 ms.
        EXPECT_LT(written, mostGrowth * std::max<qint64>(smallWritten, 1));
        EXPECT_LT(reread, mostGrowth * std::max<qint64>(smallRead, 1));
        const Worksheet read = readWorkbook(scratchPath("long." + format)).sheets.at(0);
        ASSERT_EQ(read.rowCount, longRows);
        EXPECT_EQ(read.cell(0, longRows - 1)->text, "KM19999");
        EXPECT_EQ(read.cell(1, longRows - 1)->text, "a;\"b\"\nc");
        EXPECT_EQ(read.cell(2, longRows - 1)->rawText(), "19999");
    }
    // Python reads the long files that the loop above left behind.
    for (const QString format : {"xlsx", "xls"})
        EXPECT_EQ(runPython("long", scratchPath("long." + format)), 0) << qPrintable(format);
}

TEST(Workbook, DamagedAndHostileFilesAreRefusedByName)
{
    for (const QString& format : binaryFormats) {
        writeWorkbook(sample(), scratchPath("whole." + format));
        const QByteArray whole = readFile(scratchPath("whole." + format));
        expectRefused("half." + format, whole.left(whole.size() / 2));
        expectRefused("foreign." + format, "Bonjour");
        expectRefused("empty." + format, {});
    }
    expectRefused("unknown.doc", "Bonjour");
    // A few tags stand for 999,999 rows of 9,999 cells, about ten billion, so the reader has to
    // refuse the repeat counts rather than expand them.
    expectRefused("huge.ods",
                  encodeZip({{"content.xml", "<table><table-row number-rows-repeated='999999'>"
                                             "<table-cell number-columns-repeated='9999'><p>x</p>"
                                             "</table-cell></table-row></table>"}}));
}

TEST(Workbook, NumbersAreShownAsTheirFormatSays)
{
    // With two sections the second serves negatives and brings its own sign, so -5 gives (5.0);
    // with one section -7 keeps its minus. In the last case 0.5625 of a day is 13.5 hours, and mm
    // after hh means minutes, not months.
    const std::tuple<double, QString, QString> cases[] = {
        {0.1 + 0.2, "General", "0.3"},
        {1234567.891, "#,##0.00\\ [$€-40C]", "1 234 567.89 €"},
        {-5, "0.0;[Red](0.0)", "(5.0)"},
        {-7, "000", "-007"},
        {2.5, "0.## \"mm\"", "2.5 mm"},
        {0.256, "0.0%", "25.6%"},
        {45351.5625, "d mmmm yyyy hh:mm", "29 février 2024 13:30"}};
    for (const auto& [value, format, shown] : cases)
        EXPECT_EQ(formatNumber(value, format).replace(decimalSeparator(), '.'), shown);
}

} // namespace
} // namespace quimbel
