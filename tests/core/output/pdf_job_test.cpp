/*
 * Checks PDF writing from the outside: small schematics are built in memory, written to scratch
 * files by writePdf and read back with qpdf and the Poppler tools, so that another program judges
 * the result. The PDF tests take their job from jobOver, change the settings they are about and
 * search the tool's printed output. The last tests write no PDF: they follow passwords and keys
 * through a settings file, the splitting of sheets into print jobs, and the transform that fits a
 * folio's working area to paper. Lengths are in hundredths of a millimetre, with y growing
 * downwards.
 */
#include "core/output/pdf/pdf_job.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/output/print/print_job.h"
#include "core/output/print/print_preview.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/picture_ink.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::pdfText;
using test::scratchPath;
using test::toolOutput;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Covers every folio and turns on all three link switches, so a test that expects no link has to
// narrow the sheets or the link choices itself.
PdfJob jobOver(const TSchema& schema)
{
    return {.sheets = sheetsOf(schema, schema.folios().SetFolioTous()),
            .style = {.stamp = true},
            .settings = {.compression = PdfCompression::Flate},
            .links = {true, true, true}};
}

/// The page shows the folio's frame where the folio has it, give or take a line's width.
void expectFrameAt(const QImage& page, const TFolio& folio, int dotsPerInch)
{
    // 2540 hundredths of a millimetre make an inch; at 110 dots per inch a width of 21000 becomes
    // 21000 x 110 / 2540, about 909 pixels.
    constexpr double unitsPerInch = 2540;
    constexpr int lineWidth = 3;
    const double scale = dotsPerInch / unitsPerInch;
    const TTaille paper = folio.pageBox();
    const TTaille frame = folio.frameBox();
    // The page image starts at the paper's corner, so that corner is subtracted before scaling. A
    // QRect built from two points gives the second one back from bottomRight(), so both corners
    // compare directly with those of the ink.
    const QRect expected(QPoint(qRound((frame.Xmin - paper.Xmin) * scale),
                                qRound((frame.Ymin - paper.Ymin) * scale)),
                         QPoint(qRound((frame.Xmax - paper.Xmin) * scale),
                                qRound((frame.Ymax - paper.Ymin) * scale)));
    const QRect ink = test::inkBox(page);
    // The Manhattan length adds the offsets across and down: 2 and 1 pixels pass, 2 and 2 do not.
    EXPECT_LE((ink.topLeft() - expected.topLeft()).manhattanLength(), lineWidth)
        << ink.x() << ", " << ink.y() << " for " << expected.x() << ", " << expected.y();
    EXPECT_LE((ink.bottomRight() - expected.bottomRight()).manhattanLength(), lineWidth)
        << ink.right() << ", " << ink.bottom() << " for " << expected.right() << ", "
        << expected.bottom();
}

TEST(PdfJob, WritesASoundFileWithRealTextsAndProperties)
{
    constexpr int dotsPerInch = 110;
    const TSchema schema = everyKindSchematic();
    PdfJob job = jobOver(schema);
    job.settings.information.title = "Démarrage Ω";
    job.settings.outlines = true;
    const QString path = scratchPath("all.pdf");
    writePdf(job, path);

    EXPECT_THAT(toolOutput("qpdf", {"--check", path}), HasSubstr("No syntax or stream encoding"));
    EXPECT_THAT(pdfText(path), HasSubstr("KM1"));
    EXPECT_THAT(toolOutput("pdfinfo", {path}), HasSubstr("Démarrage Ω"));
    EXPECT_THAT(toolOutput("qpdf", {"--json", "--json-key=outlines", path}), HasSubstr("Commande"));
    // -singlefile renders the first page alone and leaves the page number out of the name, which
    // is why the image is found as page.png and compared with folio 0.
    toolOutput("pdftoppm", {"-r", QString::number(dotsPerInch), "-png", "-singlefile", path,
                            scratchPath("page")});
    const QImage page(scratchPath("page.png"));
    test::saveToGallery(page, "pdf_page");
    expectFrameAt(page, schema.folio(0), dotsPerInch);

    // The same job goes over the same path with its texts drawn as glyph shapes, so text
    // extraction has nothing left to find.
    job.settings.modes = PdfSettings::textAsGlyphs;
    writePdf(job, path);
    EXPECT_THAT(pdfText(path), Not(HasSubstr("KM1")));
}

TEST(PdfJob, APageHasTheSizeOfItsFolio)
{
    TSchema schema = Sketch(2);
    schema.folio(1).AffecterDimPage({.X = 29700, .Y = 42000});
    const QString path = scratchPath("sizes.pdf");
    writePdf(jobOver(schema), path);
    // Given a last page, pdfinfo prints a numbered size line for each page instead of one
    // unnumbered line for the first.
    const std::string sizes = toolOutput("pdfinfo", {"-l", "2", path});
    // Sizes are in points, 72 to the inch, rounded to whole numbers: 297 mm is 841.9 and gives
    // 842, 210 mm is 595.3 and gives 595, 420 mm is 1190.6 and gives 1191.
    EXPECT_THAT(sizes, HasSubstr("1 size:  842 x 595"));
    EXPECT_THAT(sizes, HasSubstr("2 size:  842 x 1191"));
}

TEST(PdfJob, LinksLeadToTheOtherEndAndOnlyToPagesThatAreThere)
{
    // Folio indices start at 0 here, while the anchors in the output count pages from 1. The
    // reference runs from folio 0 to folio 2, and the coil on folio 0 has its contact on folio 1.
    TSchema schema = Sketch(3)
                         .reference({8000, 4000}, 2, {4000, 6000})
                         .coil("KM1", {4000, 8000})
                         .on(1)
                         .contact("KM1", {4000, 4000})
                         .link("KM1");
    // Each end gets a text of its own, so the output tells which end carries which link.
    schema.ListR[0].R[1].Text = "vers";
    schema.ListR[0].R[2].Text = "de";
    const QString path = scratchPath("links.pdf");
    const auto links = [&](const TSetFolio& folios) {
        PdfJob job = jobOver(schema);
        job.sheets = sheetsOf(schema, folios);
        writePdf(job, path);
        return toolOutput("pdftohtml", {"-xml", "-stdout", "-i", path});
    };
    // Poppler wraps the texts that a link's area covers.
    const std::string all = links({0, 1, 2});
    // The end on the first folio leads to page 3, the end on the third leads back to page 1, and
    // the contact leads to its coil on page 1.
    EXPECT_THAT(all, HasSubstr("#3\">vers</a>"));
    EXPECT_THAT(all, HasSubstr("#1\">de</a>"));
    EXPECT_THAT(all, HasSubstr("#1\">KM1</a>"));
    // This is the way from the coil to its contact on page 2, whatever text the link's area
    // covers.
    EXPECT_THAT(all, HasSubstr("#2\">"));
    // With folio 0 alone in the file the other ends have no page to lead to, so no anchor may be
    // written at all.
    EXPECT_THAT(links({0}), Not(HasSubstr("<a ")));
}

TEST(PdfJob, RowsOfAFolioListLeadToTheirFolio)
{
    TTableau table(0, TNatureObjet::noZV_ListeFolio);
    table.Origine = {4000, 4000};
    // Two columns by one row; CaseALaPos takes the column first and then the row.
    table.DefinirTableau(2, 1, 4000, 1000);
    // The row gives its folio as 02 in one cell, and the link is looked for on the other cell: the
    // row leads to the folio, not just its number.
    table.CaseALaPos(0, 0)->ZText.Line = {"02"};
    table.CaseALaPos(1, 0)->ZText.Line = {"Commande"};
    table.Positionner();
    const TSchema schema = Sketch(2).add(table);
    PdfJob job = jobOver(schema);
    const QString path = scratchPath("list.pdf");

    EXPECT_FALSE(writePdf(job, path).columnMissing);
    EXPECT_THAT(toolOutput("pdftohtml", {"-xml", "-stdout", path}), HasSubstr("#2\">Commande</a>"));
    // The table has two columns, so asking for the third is reported through the result of
    // writePdf and not by an exception.
    job.links.folioColumn = 3;
    EXPECT_TRUE(writePdf(job, path).columnMissing);
}

TEST(PdfJob, RowsOfAFolioListCanStandForFoliosInTheirOrder)
{
    TTableau table(0, TNatureObjet::noZV_ListeFolio);
    table.Origine = {4000, 4000};
    // One column by three rows, none with a folio number, so a row can find its folio only by its
    // position.
    table.DefinirTableau(1, 3, 4000, 1000);
    table.CaseALaPos(0, 0)->ZText.Line = {"Titre"};
    table.CaseALaPos(0, 1)->ZText.Line = {"Premier"};
    table.CaseALaPos(0, 2)->ZText.Line = {"Second"};
    table.Positionner();
    const TSchema schema = Sketch(2).add(table);
    PdfJob job = jobOver(schema);
    const QString path = scratchPath("rows.pdf");
    const auto links = [&](LinkChoices::ListRows rows) {
        job.links.folioListRows = rows;
        writePdf(job, path);
        return toolOutput("pdftohtml", {"-xml", "-stdout", path});
    };

    // With a title the first row is passed over, and rows 2 and 3 stand for folios 1 and 2.
    // Without one the count starts a row earlier: "Titre" takes folio 1, "Premier" folio 2, and
    // the third row is left without a target.
    const std::string titled = links(LinkChoices::ListRows::titleAtTop);
    EXPECT_THAT(titled, Not(HasSubstr("\">Titre</a>")));
    EXPECT_THAT(titled, HasSubstr("#1\">Premier</a>"));
    EXPECT_THAT(titled, HasSubstr("#2\">Second</a>"));
    const std::string untitled = links(LinkChoices::ListRows::noTitleAtTop);
    EXPECT_THAT(untitled, HasSubstr("#1\">Titre</a>"));
    EXPECT_THAT(untitled, HasSubstr("#2\">Premier</a>"));
    EXPECT_THAT(untitled, Not(HasSubstr("\">Second</a>"))) << "there is no third folio";
}

TEST(PdfJob, FilesPerFolioStayInTheFolderAndApart)
{
    TSchema schema = Sketch(3);
    schema.settings().GestionNumeroFolio = TGestionNumeroFolio::gnfNom;
    // Two equal names would give the same path twice, and the third would climb out of the folder
    // if it were used as written.
    schema.folio(0).Nom = schema.folio(1).Nom = "A";
    schema.folio(2).Nom = "../B";
    PdfJob job = jobOver(schema);
    job.filePerFolio = true;

    const QStringList files = writePdf(job, scratchPath("plan.pdf")).files;
    EXPECT_EQ(files.value(0), scratchPath("plan - Folio A.pdf"));
    // Three matches in the folder of the first file mean that the second A did not replace the
    // first and that ../B did not land one level up.
    EXPECT_EQ(QFileInfo(files.value(0)).dir().entryList({"plan*.pdf"}).size(), 3);
}

TEST(PdfJob, EncryptsAndAllowsOnlyWhatIsAsked)
{
    const TSchema schema = Sketch();
    const QString path = scratchPath("locked.pdf");
    for (const PdfKeyLength key : {PdfKeyLength::Bits40, PdfKeyLength::Bits128}) {
        PdfJob job = jobOver(schema);
        // Only printing is granted. The other permissions keep their defaults, which pdfinfo must
        // report as refused for both key lengths.
        job.settings.protection = {.encrypted = true,
                                   .allowPrinting = true,
                                   .keyLength = key,
                                   .userPassword = "lire",
                                   .ownerPassword = "tout"};
        writePdf(job, path);
        EXPECT_THAT(toolOutput("pdfinfo", {"-upw", "lire", path}),
                    HasSubstr("print:yes copy:no change:no"));
        // Without a password the file does not open, so pdfinfo prints no page count.
        EXPECT_THAT(toolOutput("pdfinfo", {path}), Not(HasSubstr("Pages")));
    }
}

TEST(PdfJob, CombinesWithAnotherFile)
{
    const TSchema cover = Sketch().text("Couverture", {4000, 4000});
    const TSchema schema = Sketch().text("Plan", {4000, 8000});
    PdfJob job = jobOver(schema);
    job.settings.inputFile = scratchPath("cover.pdf");
    // The cover has to be on disk before the loop, since the other job reads it as its input file.
    writePdf(jobOver(cover), job.settings.inputFile);

    const QString path = scratchPath("both.pdf");
    // Append puts the two pages one after the other, while a watermark shares the page and leaves
    // one. The expected counts include the line break that qpdf prints after the number.
    for (const auto& [mode, pages] :
         {std::pair(PdfInputMode::Append, "2\n"), std::pair(PdfInputMode::UseAsWatermark, "1\n")}) {
        job.settings.inputMode = mode;
        writePdf(job, path);
        // The cover's text lies higher, at 4000 against 8000, so it is read first even when both
        // are on one page.
        EXPECT_THAT(pdfText(path), testing::ContainsRegex("Couverture.*Plan"));
        EXPECT_EQ(toolOutput("qpdf", {"--show-npages", path}), pages);
    }
    // The unchanged job runs once more with an input that is no PDF, and the failure has to arrive
    // as an Error.
    writeFileAtomically(job.settings.inputFile, "not a PDF file");
    EXPECT_THROW(writePdf(job, path), Error);
}

TEST(PdfJob, FiveHundredFoliosTakeSeconds)
{
    constexpr int folios = 500;
    Sketch sketch(folios);
    for (int folio = 0; folio < folios; ++folio) {
        // Each folio refers to the next one, and the last, 499, wraps round to 0.
        sketch.on(folio).reference({27000, 2000}, (folio + 1) % folios, {2000, 2000});
        for (int i = 0; i < 40; ++i) {
            // Two rows of twenty: i = 25 gives column 5 of the second row, at (8400, 12000).
            const TPoint at{2400 + i % 20 * 1200, 4000 + i / 20 * 8000};
            sketch.coil(QString("K%1.%2").arg(folio).arg(i), at);
            sketch.wires(
                {at, at + TPoint{0, -800}, at + TPoint{400, -800}, at + TPoint{400, -1600}});
        }
    }
    const QString path = scratchPath("large.pdf");
    // The sketch is already in memory, so taking the resident size here keeps it out of the
    // difference. The peak is reset before the writing starts, or a higher one reached earlier
    // would be counted as the writer's.
    const double before = test::mebibytes("VmRSS");
    test::resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    writePdf(jobOver(sketch.schema()), path);
    const double peak = test::mebibytes("VmHWM") - before;
    std::cout << "500 folios: " << timer.elapsed() << " ms, " << QFileInfo(path).size()
              << " bytes, " << peak << " MiB more at the peak\n";
    EXPECT_EQ(toolOutput("qpdf", {"--show-npages", path}), "500\n");
    // The pages go through files, never all in memory.
    if (test::peakIsTheProgramsOwn) {
        EXPECT_LT(peak, 15);
    }
}

TEST(PdfSettings, PasswordsNeverReachTheFileAndUnusedKeysSurvive)
{
    const QString path = scratchPath("dialogs.ini");
    // There is no file yet, so the defaults are loaded, and storing them unchanged must not create
    // one.
    PdfSettings settings = loadPdfSettings(path, "WP-PDF");
    EXPECT_EQ(settings.compression, PdfCompression::FastFlate);
    storePdfSettings(path, "WP-PDF", settings);
    EXPECT_FALSE(QFileInfo::exists(path));

    // The first group holds a password in plain text, the second only the mark {keyring} where a
    // password would be.
    writeFileAtomically(path, "[WP-PDF]\nfm=5\nenc2=sesame\n[Lost]\nenc2={keyring}\n");
    // One load and store takes the password out of the file, yet the next load still returns it,
    // so it has to be kept elsewhere by then. The font mode must come through the same round
    // unchanged.
    storePdfSettings(path, "WP-PDF", loadPdfSettings(path, "WP-PDF"));
    EXPECT_FALSE(readTextFile(path).contains("sesame"));
    settings = loadPdfSettings(path, "WP-PDF");
    EXPECT_EQ(settings.protection.userPassword, "sesame");
    EXPECT_EQ(settings.fontMode, 5);

    // Nothing is kept for this group, so loading flags its password as lost, and storing those
    // settings must not clear the flag.
    storePdfSettings(path, "Lost", loadPdfSettings(path, "Lost"));
    EXPECT_TRUE(loadPdfSettings(path, "Lost").protection.passwordLost);
}

TEST(PrintJobs, CopiesAreWholeRuns)
{
    const TSchema schema = Sketch(2);
    const Sheets sheets = sheetsOf(schema, {0, 1});
    QStringList titles;
    // Two sheets in two copies, one job for each sheet, make four jobs in the order 1, 2, 1, 2 and
    // not 1, 1, 2, 2.
    for (const PrintJob& job : planPrintJobs(sheets, 2, false))
        titles << job.title;
    EXPECT_THAT(titles, ElementsAre("Folio 1", "Folio 2", "Folio 1", "Folio 2"));

    // With true as the last argument a job holds the whole run, so three copies are three jobs,
    // and the last one still has both sheets.
    const auto collated = planPrintJobs(sheets, 3, true);
    ASSERT_EQ(collated.size(), 3u);
    EXPECT_EQ(collated[2].sheets, sheets);
}

TEST(PrintJobs, TheWorkingAreaIsFittedInsideThePrintersMargins)
{
    TSchema schema = Sketch();
    schema.folio(0).AffecterDimPage(
        {.X = 42000, .Y = 29700, .mH = 1000, .mB = 1000, .mD = 1000, .mG = 1000});
    schema.folio(0).CalculerDimTravail();
    const TPage printer{.X = 21000, .Y = 29700, .mH = 500, .mB = 500, .mD = 500, .mG = 500};

    // The working area is 42000 less two margins of 1000, so 40000 wide, and the printer leaves
    // 20000 between its margins: the scale is 0.5. The height would allow 28700 / 27700, so the
    // width decides. The page's corner lies at 400, hence the area starts at 1400 and lands on the
    // printer's margin at 500.
    const ViewTransform view = paperTransform({&schema, 0}, {.fittedTo = printer}, 1);
    EXPECT_EQ(view.map(QPointF(1400, 1400)), QPointF(500, 500));
    EXPECT_EQ(view.map(QPointF(41400, 1400)), QPointF(20500, 500));
    EXPECT_EQ(paperWarning(schema.folio(0).Page(), printer), "Page trop petite");
    // A page 40 units too wide still passes as fitting, so the answer turns to the margins, where
    // 300 at the top is less than the printer's 500.
    EXPECT_EQ(paperWarning({.X = 21040, .Y = 29700, .mH = 300}, printer), "Marges trop petites");
}

TEST(PrintJobs, APdfPageScalesTheWorkingAreaToTheWholePaperFromThePageCorner)
{
    TSchema schema = Sketch();
    schema.folio(0).AffecterDimPage(
        {.X = 42000, .Y = 29700, .mH = 1000, .mB = 1000, .mD = 1000, .mG = 1000});
    schema.folio(0).CalculerDimTravail();
    // Half a tenth of a millimetre more than A4, which a page measured in tenths does not hold.
    const TPage paper{.X = 21005, .Y = 29700};
    const PrintStyle style{.fittedTo = paper, .fitRule = FitRule::PageCorner};

    // 21000 / 40000 of the working width, from the page's corner, not from its margin.
    const ViewTransform view = paperTransform({&schema, 0}, style, 1);
    // The raw width would give 21005 / 40000 = 0.525125, so 0.525 comes out only if the paper is
    // first brought down to 21000.
    EXPECT_DOUBLE_EQ(view.scale, 0.525);
    EXPECT_EQ(view.map(QPointF(400, 400)), QPointF(0, 0));
    EXPECT_EQ(view.map(QPointF(40400, 400)), QPointF(21000, 0));
}

} // namespace
} // namespace quimbel
