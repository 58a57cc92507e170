/*
 * Prints from the program's window to the tests' own print server and examines what arrives. The
 * server is started once for the suite, before the first window exists; each test then begins by
 * clearing the files of the one before and opening both documents. Page sizes are read from the
 * data as sent and from the PDF the queue wrote, because the queue may turn a page to suit its
 * paper. Colour is judged on a rendered picture of the page.
 */
#include "cups_queue.h"

#include "project_printer/window/tessup_test.h"
#include "support/foundation/pdf_tools.h"

#include <QImage>
#include <QRegularExpression>

namespace quimbel::tessup {
namespace {

/// Points, as pdfinfo gives them.
constexpr int a4Short = 595;
constexpr int a4Long = 842;
// Coarse on purpose for a scan of single pixels: an A4 page is about 331 x 468 of them.
constexpr int renderDpi = 40;
/// Two channels of one pixel may differ by this much from the renderer's own rounding.
constexpr int greyTolerance = 2;

// The format and orientation are set first, as AffecterDimPage() is given no size here; the two
// calculations follow it.
void reshape(TFolio& folio, TDimFormat format, TPrinterOrientation orientation)
{
    folio.DimFormat = format;
    folio.Orientation = orientation;
    folio.AffecterDimPage();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
}

// Without a page range pdfinfo gives the size of the first page. Decimals are cut, not rounded,
// and a missing line gives 0 x 0, which matches no expected size.
QSize pageSizeOf(const QString& pdf)
{
    const QString info = QString::fromStdString(test::toolOutput("pdfinfo", {pdf}));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    return {int(size.captured(1).toDouble()), int(size.captured(2).toDouble())};
}

QImage rendered(const QString& pdf, const QString& stem)
{
    // -singlefile keeps the page number out of the name, so the picture is exactly the stem with
    // .png added.
    test::toolOutput("pdftoppm",
                     {"-png", "-r", QString::number(renderDpi), "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

// A grey pixel has equal channels, so the distance from the largest to the smallest measures
// colour: 120, 121, 122 has 2 and passes as grey, 120, 120, 123 has 3 and counts as colour.
bool hasColour(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                               std::min({pixel.red(), pixel.green(), pixel.blue()});
            if (spread > greyTolerance)
                return true;
        }
    }
    return false;
}

/// Tessup's window, printing to a queue of a print server started for these tests.
class MergedPrintTest : public TessupTest {
protected:
    static void SetUpTestSuite() { queue = new test::CupsPdfQueue; }
    static void TearDownTestSuite() { delete std::exchange(queue, nullptr); }

    MergedPrintTest()
    {
        TSchema schematic = Sketch(4).coil("KM1", {4000, 4000}).schema();
        // A3 on its side against the cabinet's upright A4: the two differ in both size and
        // orientation, which is what the collated run is refused for.
        reshape(schematic.ListFo[0], TDimFormat::ftA3, TPrinterOrientation::poLandscape);
        writeSchematic(schematic, schematicPath);
        TArmoire cabinet = cabinetShowcase(0.5);
        reshape(cabinet.ListFo[0], TDimFormat::ftA4, TPrinterOrientation::poPortrait);
        writeCabinet(cabinet, cabinetPath);
    }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported as such and not as wrong pages.
        ASSERT_EQ(queue->failure(), QString()) << "the print server of the tests";
        // Files of an earlier test would end the next waitForFiles() at once.
        queue->removeFiles();
        openBoth();
        // The folio turned upright leaves the cabinet's plate outside: printing is asked about
        // it elsewhere.
        ui.check("CBHorsFolioArm", false);
    }

    /// Schematic folio 0, then cabinet folio 0.
    void mergeFirstFolios()
    {
        ui.choose("LBFusionSch", 0).click("BtnDroiteSch");
        ui.choose("LBFusionArm", 0).click("BtnDroiteArm");
        ASSERT_EQ(project().LFusion.size(), 2);
    }

    inline static test::CupsPdfQueue* queue = nullptr;
};

TEST_F(MergedPrintTest, AMixedOrderPrintsInItsOrderEachFolioTurnedAndRefusesCollation)
{
    mergeFirstFolios();
    ui.check("CBAss");
    test::expectMessage("Les folios à imprimer doivent avoir la même mise en page (Orientation, "
                        "Taille)\rpour l'utilisation de l'option: Copie assemblée.");
    ui.click("BtnImprimer");

    ui.check("CBAss", false).click("BtnImprimer");
    const QStringList files = queue->waitForFiles(2);
    ASSERT_EQ(files.size(), 2) << "the refused run printed nothing, this one a job a folio";
    // The separators of the job's title, a bar between two blanks, show as three underscores in
    // the file name.
    EXPECT_TRUE(files[0].contains("Page_1___Sch")) << qPrintable(files[0]);
    EXPECT_TRUE(files[1].contains("Page_2___Armoire")) << qPrintable(files[1]);
    // The queue's paper is A4 upright: it turns a landscape page to lay it on it.
    EXPECT_EQ(pageSizeOf(files[0]), QSize(a4Short, a4Long));
    EXPECT_EQ(pageSizeOf(files[1]), QSize(a4Short, a4Long));
    const QStringList sent = queue->received();
    ASSERT_EQ(sent.size(), 2);
    // The A3 folio is sent on an A4 page that keeps its landscape direction; the upright result
    // above is the queue's work.
    EXPECT_EQ(pageSizeOf(sent[0]), QSize(a4Long, a4Short));
    EXPECT_EQ(pageSizeOf(sent[1]), QSize(a4Short, a4Long));
}

TEST_F(MergedPrintTest, GreyAndBlackAndWhitePagesHoldNoColour)
{
    ui.choose("LBFusionSch", 0).click("BtnDroiteSch");
    // The coloured mode is the control: it shows that the drawing has colour to lose, without
    // which the two other results would prove nothing.
    const struct {
        const char* mode;
        bool coloured;
    } cases[] = {{"RBCouleur3Sch", true}, {"RBCouleur2Sch", false}, {"RBCouleur1Sch", false}};
    for (const auto& [mode, coloured] : cases) {
        // Without this the wait could end on the file of the mode before.
        queue->removeFiles();
        ui.click(mode).click("BtnImprimer");
        const QStringList files = queue->waitForFiles(1);
        ASSERT_EQ(files.size(), 1) << mode;
        const QImage page = rendered(files[0], test::scratchPath(mode));
        // A null picture has no pixels, so hasColour() would return false and the grey modes would
        // pass on nothing.
        ASSERT_FALSE(page.isNull()) << mode;
        EXPECT_EQ(hasColour(page), coloured) << mode;
        test::saveToGallery(page, QString("tessup_print_") + mode);
    }
}

} // namespace
} // namespace quimbel::tessup
