/*
 * Converts generated drawing files from end to end and checks the schematic, the journal page and
 * the workbook that come out. The fixture fills a temporary folder by running a Python script
 * before each of its tests, and convert() turns bare file names into paths there and hands them to
 * convertDrawings with cad::readDrawing as the reader. Folios and counts come back in the result,
 * while messages go to the shared journal(), so a test reads the page only after converting. The
 * DrawingFiles tests at the end do without the fixture.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/drawing.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/drawing_import/conversion_run.h"
#include "core/model/drawing_import/drawing_files.h"
#include "core/model/drawing_import/extracted_table.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quimbel {
namespace {

class Conversion : public testing::Test {
protected:
    void SetUp() override
    {
        QProcess maker;
        maker.start("/usr/bin/python3",
                    {test::sourcePath("core/model/drawing_import/make_drawings.py"), dir_.path()});
        // This is also false when Python could not start or ran past Qt's default wait. A failed
        // ASSERT in SetUp makes gtest skip the test body, which would otherwise look for files
        // that were not made.
        ASSERT_TRUE(maker.waitForFinished()) << "python3-ezdxf makes the drawings";
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The order of the names is the order in which the folios are expected. The options are taken
    // by value, so the change made here does not reach the caller's copy.
    ConversionResult convert(const QStringList& names, ConversionOptions options = {}) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths << path(name);
        // Replaces whatever the caller set. The page sizes expected below rest on these 100
        // schematic units to the millimetre.
        options.import.CoefD = 100;
        return convertDrawings(paths, options, cad::readDrawing);
    }

    // Removes the folder, with whatever the tests wrote into it, when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(Conversion, EachLayoutOfEachFileBecomesAFolioInOrder)
{
    const ConversionResult result = convert({"PLAN.DXF", "feuilles.dxf"});
    const TSchema& schematic = *result.schematic;
    // The loop below indexes four folios, so a wrong count has to stop the test here.
    ASSERT_EQ(schematic.folioCount(), 4);
    const QStringList numbers{"01", "02", "03", "04"};
    // The single folio of PLAN.DXF bears the file's name, those of feuilles.dxf the names of their
    // layouts.
    const QStringList names{"PLAN.DXF", "Model", "Feuille A", "Feuille B"};
    for (int folio = 0; folio < 4; ++folio) {
        EXPECT_EQ(schematic.folio(folio).Numero, numbers[folio]);
        EXPECT_EQ(schematic.folio(folio).Nom, names[folio]);
    }
    EXPECT_EQ(result.ignoredEntities, 3);

    const QString saved = path("converted.kvs");
    writeSchematic(schematic, saved);
    const TSchema read = readSchematic(saved);
    EXPECT_EQ(read.folioCount(), 4);
    EXPECT_EQ(read.ListDst.size(), schematic.ListDst.size());

    const QString page = journal().page();
    // The page is HTML, so the expected words are escaped the same way before they are searched
    // for.
    EXPECT_TRUE(page.contains(EchapperHTML(u"Point: 1")));
    EXPECT_TRUE(page.contains(EchapperHTML(u"Texte (MText): 1")));
    EXPECT_TRUE(page.contains(EchapperHTML(u"Toutes les entités DXF importées avec succès")));
}

TEST_F(Conversion, AnAutomaticFolioFitsTheDrawingWithItsMarginsAndALayoutWithNothingGetsTheNote)
{
    const ConversionResult result = convert({"PLAN.DXF", "feuilles.dxf"});
    const TSchema& schematic = *result.schematic;
    // At 100 units to the millimetre the width is 300 × 100 + 2 × 400 = 30800 and the height 200 ×
    // 100 + 2 × 400 = 20800.
    const TFolio& plan = schematic.folio(0);
    // 300 × 200 mm and its circle, with margins of 4 mm.
    EXPECT_EQ(plan.DimPage, (TPoint{30800, 20800}));
    EXPECT_EQ(plan.Orientation, TPrinterOrientation::poLandscape);

    ASSERT_EQ(schematic.ListZt.size(), 1);
    const TZoneTexte& note = schematic.ListZt[0];
    // Folio indexes start at 0, so 3 is Feuille B, the last one; the other three get no note.
    EXPECT_EQ(note.Folio, 3);
    EXPECT_EQ(note.Police.Color, clRed);
    EXPECT_TRUE(note.Line.last().startsWith("Nombre de folios dans ce schéma KVS: 4"));
}

TEST_F(Conversion, ChosenLayersAndBlackOutlinesApply)
{
    ConversionOptions options;
    options.import.layers = LayerChoice({"cotes"});
    options.blackOutlines = true;
    const ConversionResult result = convert({"PLAN.DXF"}, options);
    // With cotes as the only chosen layer one text is left and no shape, so the shapes of PLAN.DXF
    // lie on other layers.
    EXPECT_EQ(result.schematic->ListDst.size(), 0);
    EXPECT_EQ(result.schematic->ListT.size(), 1);
}

TEST_F(Conversion, AnUnreadableFileIsReportedAndTheNextOneConverts)
{
    QFile broken(path("broken.dxf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Group code 10 announces an X coordinate, so words in its place make the file unreadable.
    broken.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
    broken.close();
    const ConversionResult result = convert({"broken.dxf", "feuilles.dxf"});
    // The three folios are those of feuilles.dxf; the broken file leaves no empty folio behind.
    EXPECT_EQ(result.schematic->folioCount(), 3);
    EXPECT_TRUE(journal().page().contains(u"broken.dxf"));
}

TEST_F(Conversion, CoordinatesBeyondAFolioAreSkippedAndSaid)
{
    const ConversionResult result = convert({"loin.dxf"});
    EXPECT_EQ(result.skippedEntities, 1);
    EXPECT_EQ(result.schematic->ListDst.size(), 1);
    // Only the kept object counts for the page: 100 mm wide and flat, it gives 100 × 100 + 800 by
    // 0 + 800. The skipped one must not stretch it.
    EXPECT_EQ(result.schematic->folio(0).DimPage, (TPoint{10800, 800}));
    EXPECT_TRUE(journal().page().contains(
        EchapperHTML(u"Entités hors des limites d'un folio, non importées: 1")));
}

TEST_F(Conversion, OptimisingReportsTheReduction)
{
    ConversionOptions options;
    options.optimise = true;
    convert({"tableau.dxf"}, options);
    const QString page = journal().page();
    // A table of 4 rows and 3 columns has 5 + 4 = 9 lines, each already in one piece, so nothing
    // can be joined and both counts agree.
    EXPECT_TRUE(page.contains(EchapperHTML(u"Nombre de traits avant: 9")));
    EXPECT_TRUE(page.contains(EchapperHTML(u"Nombre de traits après: 9")));
}

TEST_F(Conversion, ATableDrawnWithLinesIsExtractedCellByCell)
{
    ConversionResult result = convert({"tableau.dxf"});
    TSchema& schematic = *result.schematic;
    const TTaille extent = folioExtent(schematic, 0);
    TTableauExtrait table;
    // The frame stands 100 units outside the drawing on each side, so the border of the table
    // falls inside it.
    table.definir(TDessinDsT(0, TDessinSansTexte::dst_rect, {extent.Xmin - 100, extent.Ymin - 100},
                             {extent.Xmax + 100, extent.Ymax + 100}),
                  schematic.ListDst, 400);
    ASSERT_EQ(table.NbLigne, 4);
    ASSERT_EQ(table.NbColonne, 3);
    const QString workbook = path("tableau.dxf.xlsx");
    writeWorkbook(table.Extraire(schematic.ListT, sheetNameFrom("Tableau - tableau.dxf")),
                  workbook);

    QProcess reader;
    // A Python script reads the cells back, so the check does not lean on the project's own
    // workbook code.
    reader.start("/usr/bin/python3",
                 {test::sourcePath("core/model/drawing_import/read_cells.py"), workbook});
    ASSERT_TRUE(reader.waitForFinished());
    QStringList expected;
    // Rows and columns count from 1 and go row by row; both markers are filled in twice, so row 2,
    // column 3 gives "2,3=R2C3".
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 3; ++column)
            expected << QString("%1,%2=R%1C%2").arg(row).arg(column);
    }
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              expected);
}

TEST(DrawingFiles, OnlyDxfAndDwgAreListedWhateverTheirCase)
{
    QTemporaryDir dir;
    // The files stay empty, so the name alone can decide. "e.dw" has an incomplete extension and
    // "dxf" has no dot before it.
    for (const char* name : {"a.DXF", "b.dwg", "c.svg", "d.txt", "e.dw", "f.plt", "dxf"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(listDrawingFiles(dir.path()), (QStringList{"a.DXF", "b.dwg"}));
}

TEST(DrawingFiles, LayerLinesCountTheirEntities)
{
    // One entity takes the singular, several the plural, and an empty layer a wording of its own
    // without a number.
    EXPECT_EQ(layerLine("murs", 1), "murs: 1 Entité");
    EXPECT_EQ(layerLine("murs", 3), "murs: 3 Entités");
    EXPECT_EQ(layerLine("vide", 0), "vide - [ Vide ]");
}

} // namespace
} // namespace quimbel
