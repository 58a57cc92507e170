/*
 * Puts the merged output under the load of hundreds of folios: one PDF, a print run to a file, DXF
 * files and PNG pictures. The first test builds its own sheets; the others share one project and
 * one merged order, built once for the suite, which they must leave unchanged. Both orders take a
 * schematic folio and a cabinet folio in turn, and the expected page numbers and file positions
 * rest on that. Results are read back with outside tools such as pdfinfo, qpdf, pdftotext and
 * identify, from folder listings and from the journal.
 */
#include "core/editor/dialogs/output/print/send_to_printer.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/folio_text.h"
#include "core/output/pdf/pdf_job.h"
#include "core/widgets/printer/printer.h"
#include "project_printer/output/cad_contents.h"
#include "project_printer/output/cad_export.h"
#include "project_printer/output/merged_order.h"
#include "project_printer/output/png_export.h"
#include "project_printer/output/project_cad_options.h"
#include "project_printer/output/sheet_style.h"
#include "project_printer/program.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/large_schematic.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <gmock/gmock.h>

#include <set>

namespace quimbel::tessup {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// In the first test this is the total over both documents; in the fixture it is the count for each
// of them, which makes 1000 entries.
constexpr int folioCount = 500;

/// The pages that each page's link areas lead to, as Poppler reads them.
std::vector<QStringList> targetsPerPage(const QString& pdf)
{
    // The XML goes to standard output and -i leaves images out, so no picture files are written.
    const QString pages =
        QString::fromStdString(test::toolOutput("pdftohtml", {"-xml", "-stdout", "-i", pdf}));
    std::vector<QStringList> targets;
    // mid(1) drops the text before the first page tag, so index 0 is page 1 and a page without
    // links still gets an empty list.
    for (const QString& page : pages.split("<page ").mid(1)) {
        QStringList anchors;
        // Each piece is cut at its closing quote, then after the hash: merged.html#3 gives 3. A
        // link without a hash gives an empty string, which still counts as an entry.
        for (const QString& link : page.split("<a href=\"").mid(1))
            anchors << link.section('"', 0, 0).section('#', 1);
        targets.push_back(anchors);
    }
    return targets;
}

// Links are asked for over the whole order, yet cabinet pages must come out without them, and a
// schematic link must use the page number in the merged file, not the folio's number in its own
// document.
TEST(LargeMergedOrder, OnePdfOfFiveHundredMixedFoliosIsWholeAndLinksOnlyItsSchematicPages)
{
    prepareCore();
    // A schematic folio and a cabinet folio in turn; each schematic folio leads to the next.
    const TSchema schema = largeSchematic(folioCount / 2);
    TArmoire cabinet;
    // The sheets are made from the addresses of schema and cabinet, so both must live until the
    // PDF is written.
    Sheets sheets;
    // Schematic folio n lands on page 2n + 1 and cabinet folio n on page 2n + 2.
    for (int folio = 0; folio < folioCount / 2; ++folio) {
        cabinet.ListFo.push_back(TFolioMK());
        sheets.push_back({&schema, folio});
        sheets.push_back({&cabinet, folio});
    }
    const TOption options;
    const PrintedWireTables wires;
    const QString path = test::scratchPath("merged.pdf");
    writePdf({.sheets = sheets,
              .style = sheetPrintStyle({}, {.options = options, .wires = wires}),
              .links = {.folioReferences = true}},
             path);

    // pdfinfo pads its labels to a column, so the blanks are part of the expected text.
    EXPECT_THAT(test::toolOutput("pdfinfo", {path}), HasSubstr("Pages:           500"));
    EXPECT_THAT(test::toolOutput("qpdf", {"--check", path}), HasSubstr("No syntax or stream"));
    const std::vector<QStringList> targets = targetsPerPage(path);
    // Fatal, since the checks below index the list and would read past its end if pages were
    // missing.
    ASSERT_EQ(targets.size(), std::size_t(folioCount));
    // Index 1 is page 2, the first cabinet page; steps of two visit all 250 of them.
    for (std::size_t page = 1; page < targets.size(); page += 2)
        EXPECT_TRUE(targets[page].isEmpty()) << "cabinet page " << page + 1;
    // Schematic folio 1 is the merged order's third page.
    EXPECT_TRUE(targets[0].contains("3")) << qPrintable(targets[0].join(' '));
    // The list compares whole entries, so 1 is not satisfied by 10 or 21.
    EXPECT_TRUE(targets[2].contains("1")) << "and back: " << qPrintable(targets[2].join(' '));
}

/// Five hundred folios of a schematic and of a cabinet in turn, all on A4 landscape pages.
class FiveHundredOfEach : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prepareCore();
        project_ = new ProjectState;
        project_->Sch = std::make_unique<TSchema>(largeSchematic(folioCount));
        project_->Arm = std::make_unique<TArmoire>(largeCabinet(folioCount));
        for (int folio = 0; folio < folioCount; ++folio) {
            turn(project_->Sch->folio(folio));
            turn(project_->Arm->folio(folio));
            // Folio n fills entries 2n and 2n + 1. The three lists are parallel: an entry has to
            // be added to each of them, or texts and natures would no longer match their sheets.
            for (const TNatureFolio nature : {TNatureFolio::nfSchema, TNatureFolio::nfArmoire}) {
                order_.sheets.push_back({project_->document(nature), folio});
                order_.texts << TexteNatureFolio(nature) + ": " + QString::number(folio);
                order_.natures.push_back(nature);
            }
        }
    }

    static void TearDownTestSuite() { delete project_; }

    // The page size goes in first, so that the two calculations work from the new size.
    static void turn(TFolio& folio)
    {
        folio.AffecterDimPage(a4Landscape);
        folio.CalculerDimTravail();
        folio.CalculerCadreRepere();
    }

    static PrintStyle style()
    {
        // Static, so that the options and wires outlast the call, whether or not the returned
        // style still refers to them.
        static const TOption options;
        static const PrintedWireTables wires;
        return sheetPrintStyle({}, {.options = options, .wires = wires});
    }

    // In hundredths of a millimetre: 29700 by 21000 is 297 x 210 mm.
    static constexpr TPage a4Landscape{
        .X = 29700, .Y = 21000, .Orientation = TPrinterOrientation::poLandscape};
    static inline ProjectState* project_ = nullptr;
    static inline MergedOrder order_;
};

// The same number for -f and -l limits pdftotext to one page, counted from 1; the dash sends the
// text to standard output.
std::string textOfPage(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return test::toolOutput("pdftotext", {"-f", number, "-l", number, pdf, "-"});
}

// One collated copy is a single job holding all 1000 sheets, which is why one output file can
// receive the whole order.
TEST_F(FiveHundredOfEach, PrintToAFileHoldsEveryPageInMergedOrder)
{
    const QString path = test::scratchPath("printed.pdf");
    // Removed first, so that the checks cannot pass on a file from an earlier run.
    QFile::remove(path);
    // With no print server, the program's printer is the built-in one, which writes a file.
    activePrinter().setOutputFileName(path);
    sendToPrinter(mergedPrintJobs(order_, "Projet.zvp", 1, true), style());

    EXPECT_THAT(test::toolOutput("pdfinfo", {path}), HasSubstr("Pages:           1000"));
    for (const char* page : {"1", "1000"}) {
        EXPECT_THAT(test::toolOutput("pdfinfo", {"-f", page, "-l", page, path}),
                    HasSubstr("size:  842 x 595 pts (A4)"))
            << "page " << page;
    }
    // Schematic folio 250 holds relays from KA2501, cabinet folio 250 symbols from K251.0.
    EXPECT_THAT(textOfPage(path, 501), HasSubstr("KA2501"));
    // Page 502 is entry 501, an odd one, so it is cabinet folio 250; page 501 before it is
    // schematic folio 250.
    EXPECT_THAT(textOfPage(path, 502), HasSubstr("K251.0"));
    EXPECT_THAT(textOfPage(path, 502), testing::Not(HasSubstr("KA")));
    // Entry 999 is cabinet folio 499, and its symbols are numbered one above the folio, as on page
    // 502.
    EXPECT_THAT(textOfPage(path, 1000), HasSubstr("K500.0"));
}

// Here the files do not follow the alternating order: positions 0 to 499 are the schematic folios,
// 500 to 999 the cabinet folios.
TEST_F(FiveHundredOfEach, DxfFilesPerFolioAreAllThereNamedApartTheSchematicsFirst)
{
    TCADOption option;
    OptionCADDefautZVP(option);
    option.OuvrirFichierApres = false;
    // This naming puts the project, the kind and the folio into each name, which the prefix and
    // uniqueness checks below depend on.
    option.CompositionNom = TCompositionNom::ProjectKindFolio;
    keepOnlyFormat(option, CadRunFormat::Dxf);
    const QString folder = test::scratchPath("large_dxf/");
    // Emptied first, because the count below takes in every DXF file in the folder.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The callback in run captures this by reference, so it must live until runCadExport returns.
    const PrintStyle painted = style();
    const CadRun run{.folder = folder,
                     .formatLabel = "DXF",
                     .projectFile = "Projet.zvp",
                     .windowCaption = "Tessup",
                     .painting = [&](TNatureFolio) { return painted.painting; }};
    const CadRunOutcome outcome = runCadExport(order_, *project_, option, run);

    ASSERT_FALSE(outcome.failed);
    ASSERT_EQ(outcome.files.size(), 2 * folioCount);
    EXPECT_EQ(QDir(folder).entryList({"*.dxf"}, QDir::Files).size(), 2 * folioCount);
    for (int file = 0; file < 2 * folioCount; ++file) {
        const char* kind =
            file < folioCount ? "Projet - Schéma - Folio " : "Projet - Armoire - Folio ";
        EXPECT_TRUE(QFileInfo(outcome.files[file]).fileName().startsWith(QString::fromUtf8(kind)))
            << qPrintable(outcome.files[file]);
    }
    // A set drops duplicates, so an equal size means that no two folios were given the same file.
    const std::set<QString> distinct(outcome.files.begin(), outcome.files.end());
    EXPECT_EQ(distinct.size(), std::size_t(2 * folioCount));
    EXPECT_EQ(outcome.firstFile, outcome.files[0]) << "the merged order's first entry";
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // Each file lies on the layer of its folio's number.
    for (const int sampled : {249, folioCount + 499}) {
        // Turns a file position back into an entry of the order: file 249 is schematic folio 249
        // at entry 498, and file 999 is cabinet folio 499 at 2 x 499 + 1 = 999.
        const Sheet& sheet =
            order_.sheets[sampled < folioCount ? 2 * sampled : 2 * (sampled - folioCount) + 1];
        EXPECT_THAT(contentsOf(outcome.files[sampled]).layers, Contains(sheet.folio().Numero))
            << qPrintable(outcome.files[sampled]);
    }
}

TEST_F(FiveHundredOfEach, PicturesAreOneFileForEachEntryAtTheChosenSize)
{
    const QString folder = test::scratchPath("large_png/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const TOption options;
    const int failures = writeMergedPngFiles(order_,
                                             {.folder = folder,
                                              .size = {.pixels = 100},
                                              .sideCaption = "Taille maximale",
                                              .projectFile = "Projet.zvp"},
                                             options);

    EXPECT_EQ(failures, 0);
    const QStringList files = QDir(folder).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 2 * folioCount);
    const QString last = folder +
                         pngFileName("Projet.zvp", TNatureFolio::nfArmoire,
                                     project_->Arm->folio(folioCount - 1), folioCount - 1) +
                         ".png";
    ASSERT_TRUE(QFileInfo::exists(last)) << qPrintable(last);
    // The 100 pixels go to the longer side; the other is 100 x 21000 / 29700 = 70.7, rounded to
    // 71.
    EXPECT_EQ(test::toolOutput("identify", {"-format", "%w x %h", last}), "100 x 71");
    const QString page = journal().page();
    // indexOf finds the first mention of each kind, so this compares the first schematic picture
    // with the first cabinet picture.
    EXPECT_LT(page.indexOf("( Sch"), page.indexOf("( Armoire )")) << "in merged order";
}

} // namespace
} // namespace quimbel::tessup
