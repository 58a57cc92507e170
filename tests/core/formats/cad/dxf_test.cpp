/*
 * Writes drawings as DXF and DWG, reads them back and compares what shows. Comparisons go through
 * looksOf, which turns the first layout into one string per flattened figure; colours, block names
 * and further layouts are not in those strings and get expectations of their own. Hand-written
 * input enters through readGroups, or through readEntities when just blocks and entities matter.
 * Damaged, self-referring and oversized input must end in a drawing or an Error. Some tests need a
 * script, a program or a library of drawings installed on the machine.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/dxf/dxf_file_writer.h"
#include "core/formats/cad/dxf/dxf_reader.h"
#include "core/formats/cad/flat/flattener.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "sample_drawing.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <gmock/gmock.h>

namespace quimbel::cad {
namespace {

/// Groups parted by '|'.
Drawing readGroups(QByteArray groups)
{
    // A text DXF file alternates a line holding a group code with a line holding its value, so
    // "0|LINE|10|1" becomes two such pairs. No value given here may itself hold a '|'.
    return readDxf(groups.replace('|', '\n'));
}

Drawing readEntities(const QByteArray& entities, const QByteArray& blocks = {})
{
    // Both arguments must be empty or end with '|', because the next group code is joined straight
    // on to them.
    return readGroups("0|SECTION|2|BLOCKS|" + blocks + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities +
                      "0|ENDSEC|0|EOF");
}

/// What shows, to a thousandth of a unit.
QStringList looksOf(const Drawing& drawing)
{
    QStringList looks;
    // Only the first layout is flattened, so a difference in a paper layout does not show in the
    // result.
    const FlatDrawing flat = Flattener(drawing).flatten(drawing.layouts.front());
    for (const Figure& figure : flat.figures) {
        const QRectF& box = figure.bounds;
        // The figure stores its layer as an index into the flattened drawing's own table.
        // Comparing the name instead lets two drawings match when their layer tables are ordered
        // differently.
        looks << flat.layers[figure.layer] + ' ' + (figure.text ? figure.text->text : "") +
                     QString::asprintf(" %d %d %.3f %.3f %.3f %.3f %.3f",
                                       int(figure.kind == Figure::Kind::Fill),
                                       int(figure.paths.size()), box.x(), box.y(), box.width(),
                                       box.height(), figure.width);
    }
    return looks;
}

TEST(Dxf, EveryVersionPassesAnIndependentAuditAndReadsBackAlike)
{
    const Drawing drawing = sampleDrawing();
    QStringList files;
    // Counting through the versions relies on the enumerators between R14 and R2018 having
    // consecutive values.
    for (int version = int(DxfVersion::R14); version <= int(DxfVersion::R2018); ++version) {
        for (const bool binary : {false, true}) {
            files << test::galleryPath(QString("cad-%1%2.dxf").arg(version).arg(binary ? "b" : ""));
            SCOPED_TRACE(qPrintable(files.back()));
            writeDrawing(drawing, files.back(), Format::Dxf, {DxfVersion(version), binary});
            const Drawing back = readDrawing(files.back());
            EXPECT_EQ(looksOf(back), looksOf(drawing));
            // An R14 file comes back with the model and one paper layout; the later versions keep
            // both folios.
            EXPECT_EQ(back.layouts.size(), DxfVersion(version) == DxfVersion::R14 ? 2U : 3U);
            EXPECT_EQ(std::get<Polyline>(back.model()[7].shape).kind, Polyline::Kind::Heavy);
            // DXF gained true colours with R2004. Earlier versions hold an index into a fixed
            // palette, where 0x108040 need not come back exactly.
            if (DxfVersion(version) >= DxfVersion::R2004) {
                EXPECT_EQ(back.model()[5].color, Color::of(0x108040));
                EXPECT_EQ(back.layouts[2].name, "Folio 3");
                EXPECT_EQ(back.layouts[2].page, drawing.layouts[2].page);
            }
        }
    }
    // The script gets all the files in one call and must print the same line for each. "Renvoi_1"
    // is the sample's block "Renvoi/1", whose slash is replaced in writing.
    EXPECT_EQ(outputOf("/usr/bin/python3",
                       QStringList{test::sourcePath("core/formats/cad/audit_dxf.py")} + files),
              QString("17 Câble Départ Renvoi_1 KM1 cad-picture.png 4\n").repeated(files.size()));
}

/// Beside `path`: the file, and whatever was left while writing it.
QStringList filesBeside(const QString& path)
{
    const QFileInfo file(path);
    // Folders and hidden entries count too, so a leftover of either sort makes the comparisons
    // below fail, provided its name starts with that of the file.
    return file.dir().entryList({file.fileName() + '*'}, QDir::AllEntries | QDir::Hidden);
}

TEST(Dxf, AFileWrittenInPartsHoldsThemAllUnderDistinctNames)
{
    const Drawing first = sampleDrawing();
    Drawing second;
    second.layers = {{"Commande", Color::of(0x00FF00)}};
    second.textStyles = {{.name = "Courier", .family = "Courier New"}};
    Text text;
    static_cast<Lettering&>(text) = {"Suite", {3, 3}, 0.5, 0, "Courier"};
    // Its name is written as that of the first part's block: each insert must find its own.
    second.blocks = {{"Renvoi_1", {}, {{Circle{{0, 0}, 1}}}}};
    second.model() = {{text, "Commande"}, {Insert{.block = "Renvoi_1", .position = {5, 5}}}};

    const QString path = test::scratchPath("parts.dxf");
    for (const DxfVersion version : {DxfVersion::R14, DxfVersion::R2018}) {
        for (const bool binary : {false, true}) {
            SCOPED_TRACE(int(version) * 10 + binary);
            DxfFileWriter file(path, {version, binary});
            file.add(first);
            file.add(second);
            file.finish();
            const Drawing back = readDrawing(path);
            // The parts must come back in the order they were added, the figures of the first
            // before those of the second.
            EXPECT_EQ(looksOf(back), looksOf(first) + looksOf(second));
            QSet<QString> names;
            // Names are compared in capitals because DXF takes "a" and "A" for the same block. Two
            // blocks sharing a name would make the set smaller than the expected count.
            for (const Block& block : back.blocks)
                names.insert(block.name.toUpper());
            // The first part written alone tells how many blocks the reader finds for it, whatever
            // blocks the writer adds itself. The second part must add exactly one to that.
            const Drawing firstBack = readDxf(encodeDrawing(first, Format::Dxf, {version}));
            EXPECT_EQ(names.size(), qsizetype(firstBack.blocks.size() + 1));
            EXPECT_EQ(back.layouts.size(), version == DxfVersion::R14 ? 2U : 3U);
            EXPECT_THAT(filesBeside(path), testing::ElementsAre("parts.dxf"));
        }
    }
}

TEST(Dxf, AFileWithoutPartsHasItsSpaces)
{
    const QString path = test::scratchPath("empty.dxf");
    DxfFileWriter file(path, {DxfVersion::R2000});
    file.finish();
    // The match is byte for byte, so the output may depend neither on the path nor on whether it
    // was written through DxfFileWriter or encodeDrawing.
    EXPECT_EQ(readFile(path), encodeDrawing(Drawing(), Format::Dxf, {DxfVersion::R2000}));
    EXPECT_TRUE(readFile(path).contains("*Paper_Space"));
}

TEST(Dxf, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing)
{
    EXPECT_THROW(DxfFileWriter(test::scratchPath("absent/file.dxf"), {}), Error);

    // A folder stands where the file would go.
    const QString path = test::scratchPath("taken.dxf");
    QDir().mkpath(path);
    {
        // Opening the writer and adding a part must succeed here; the folder in the way is an
        // error at finish alone. The inner scope destroys the writer before the folder is listed,
        // so the check sees what remains after its destructor.
        DxfFileWriter file(path, {});
        file.add(sampleDrawing());
        EXPECT_THROW(file.finish(), Error);
    }
    EXPECT_THAT(filesBeside(path), testing::ElementsAre("taken.dxf"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(Dxf, TextsAndNamesCannotBreakTheFile)
{
    MText longText;
    // Six characters 200 times make 1200, more than the 250 that one MTEXT group holds, so the
    // text is split. Backslash, caret and braces have a meaning in MTEXT and need escapes, which
    // must survive the splitting.
    longText.text = QString("é\\^{Ω}").repeated(200);
    Text text;
    // Written as it stands, the line break would end the value and "0", "EOF" would be read as the
    // end of the file. Breaks become spaces, and the literal \U+0041 must not turn into an "A".
    text.text = "a\n0\nEOF \\U+0041";
    Drawing drawing;
    drawing.model() = {{text, "a\nb"}, {longText}};
    // After the forbidden characters are replaced, the three names differ at most in case, which
    // DXF ignores. The second and third therefore get the suffixes _2 and _3.
    drawing.blocks = {{"a/b"}, {"A:B"}, {"a/b"}};

    const Drawing back = readDxf(encodeDrawing(drawing, Format::Dxf, {DxfVersion::R2000}));
    EXPECT_EQ(std::get<Text>(back.model().at(0).shape).text, "a 0 EOF \\U+0041");
    EXPECT_EQ(back.model().at(0).layer, "a_b");
    EXPECT_EQ(std::get<MText>(back.model().at(1).shape).text, longText.text);
    EXPECT_THAT(back.blocks, testing::ElementsAre(testing::Field(&Block::name, "a_b"),
                                                  testing::Field(&Block::name, "A_B_2"),
                                                  testing::Field(&Block::name, "a_b_3")));
}

TEST(Dxf, DecodesCodePagesAndFormatting)
{
    // The bytes C4 E0 are "Да" in code page 1251. Group 3 carries the start of the MTEXT and group
    // 1 its end; the font and height codes vanish, \P breaks the line and the stacked \S1#2; reads
    // as 1/2.
    const Drawing drawing = readGroups(
        "0|SECTION|2|HEADER|9|$DWGCODEPAGE|3|ANSI_1251|0|ENDSEC|0|SECTION|2|ENTITIES|"
        "0|TEXT|1|\xC4\xE0 90%%d|0|MTEXT|3|{\\fArial;\\H2x;un}\\P|1|\\S1#2;\\U+03A9|0|ENDSEC");
    EXPECT_EQ(std::get<Text>(drawing.model().at(0).shape).text, "Да 90°");
    EXPECT_EQ(std::get<MText>(drawing.model().at(1).shape).text, "un\n1/2Ω");
}

TEST(Dxf, EntitiesFallWhereGeometrySays)
{
    // The base point (1, 0) is taken off the line from (1, 0) to (2, 0), so an insert at the
    // origin shows it from 0 to 1.
    const QByteArray block = "0|BLOCK|2|B|10|1|20|0|0|LINE|10|1|20|0|11|2|21|0|0|ENDBLK|";
    // The arc's extrusion along -Z mirrors x, so 5 to 6 becomes -6 to -5. A bulge of 1 from (0, 0)
    // to (2, 0) is a half circle below its chord. The counts of two billion vertices and 99999999
    // loops are false and must not decide what is read. The clockwise hatch edge from 0° to 180°
    // takes the lower half of the disc.
    const std::pair<QByteArray, QRectF> cases[] = {
        {"0|ARC|10|5|20|0|40|1|50|0|51|90|210|0|220|0|230|-1|", {-6, 0, 1, 1}},
        {"0|LWPOLYLINE|90|2000000000|10|0|20|0|42|1|10|2|20|0|", {0, -1, 2, 1}},
        {"0|POLYLINE|0|VERTEX|10|1|20|1|0|VERTEX|10|3|20|2|0|SEQEND|", {1, 1, 2, 1}},
        {"0|INSERT|2|b|10|10|20|10|41|3|50|90|", {10, 10, 0, 3}},
        {"0|INSERT|2|B|70|3|71|2|44|10|45|5|", {0, 0, 21, 5}},
        {"0|DIMENSION|2|B|10|50|20|50|", {0, 0, 1, 0}},
        {"0|SPLINE|71|2|10|0|20|0|10|1|20|2|10|2|20|0|", {0, 0, 2, 1}},
        {"0|HATCH|70|1|91|99999999|92|1|93|1|72|2|10|0|20|0|40|1|50|0|51|180|73|0|",
         {-1, -1, 2, 1}},
    };
    for (const auto& [entities, expected] : cases) {
        const QRectF found = extentsOf(readEntities(entities, block));
        EXPECT_LT((found.topLeft() - expected.topLeft()).manhattanLength() +
                      (found.bottomRight() - expected.bottomRight()).manhattanLength(),
                  1e-6)
            << entities.constData();
    }
}

TEST(Dxf, HostileFilesAreBounded)
{
    // A missing EOF alone is accepted, as the code page test above shows; the third input breaks
    // off inside a section that is never closed.
    for (const char* foreign :
         {"", "Bonjour", "0|SECTION|2|ENTITIES|0|LINE|10|1", "0|SECTION|10|x|"})
        EXPECT_THROW(readGroups(foreign), Error) << foreign;

    // The block inserts itself. Its line is drawn once and the inner insert adds nothing, which
    // leaves one figure.
    const QByteArray selfHolding = "0|BLOCK|2|B|0|LINE|11|1|0|INSERT|2|B|0|ENDBLK|";
    EXPECT_EQ(looksOf(readEntities("0|INSERT|2|B|", selfHolding)).size(), 1);
    // That asks for 4 × 10^18 copies of an empty block. Nothing would be drawn, so a limit on
    // figures alone would not stop the loop; the copies themselves must be bounded.
    EXPECT_THROW(extentsOf(readEntities("0|INSERT|2|B|70|2000000000|71|2000000000|",
                                        "0|BLOCK|2|B|0|ENDBLK|")),
                 Error);

    Drawing fine;
    fine.lineTypes = {{"fine", {1e-12, -1e-12}}};
    // Followed literally, the line would need 5 × 10^17 dashes and the hatch 10^15 strokes. Each
    // must come out as a single figure instead.
    fine.model() = {{Line{{}, {1e6, 0}}, {}, {}, "fine"},
                    {Hatch{{{{{0, 0}}, {{1e6, 0}}, {{0, 1e6}}}}, "H", {{0, {}, {0, 1e-9}}, {}}}}};
    EXPECT_EQ(looksOf(fine).size(), 2);
}

TEST(Dxf, DamagedFilesLoadOrGiveAnError)
{
    // The fixed seed damages the same places on every run, so a failure can be repeated.
    QRandomGenerator random(1);
    for (const bool binary : {false, true}) {
        const QByteArray whole = encodeDrawing(sampleDrawing(), Format::Dxf, {.binary = binary});
        int loaded = 0;
        for (int round = 0; round < 200; ++round) {
            QByteArray damaged = whole;
            for (int i = 0; i < 3; ++i)
                damaged[random.bounded(int(whole.size()))] = char('0' + random.bounded(10));
            try {
                // Taking the extents makes the loaded geometry be worked through as well. An
                // exception other than Error is not caught and fails the test.
                extentsOf(readDxf(damaged));
                ++loaded;
            } catch (const Error&) {
            }
        }
        // Both outcomes must occur; otherwise the damage would be too slight or too heavy to
        // exercise both paths.
        EXPECT_THAT(loaded, testing::AllOf(testing::Gt(0), testing::Lt(200)));
    }
}

TEST(Dxf, ReadsAThirdPartyLibrary)
{
    int drawn = 0;
    QDirIterator files("/usr/share/librecad", {"*.dxf"}, QDir::Files, QDirIterator::Subdirectories);
    // A file that cannot be read is reported and the loop goes on. Without the library nothing is
    // found, and the count below fails the test.
    while (files.hasNext()) {
        try {
            drawn += !extentsOf(readDrawing(files.next())).isNull();
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(drawn, 1000);
}

TEST(Dwg, ReadsBackWithTheSameEntities)
{
    Drawing drawing = sampleDrawing();
    const QString file = test::galleryPath("cad.dwg");
    writeDrawing(drawing, file, Format::Dwg);

    // The library that reads DWG gives no attribute's style.
    std::get<Text>(std::get<Insert>(drawing.model().back().shape).attributes[0].shape)
        .style.clear();
    const Drawing back = readDrawing(file);
    EXPECT_EQ(looksOf(back), looksOf(drawing));
    EXPECT_EQ(back.layouts.size(), 3U);
    EXPECT_EQ(back.model().at(5).color, Color::of(0x108040));
    // The sample lists this layer first; it comes back second, behind one the file holds besides.
    EXPECT_EQ(back.layers.at(1).color, Color::of(0x0000FF));
}

} // namespace
} // namespace quimbel::cad
