/*
 * Drives the merged output through the program's window: folios are moved from the side lists into
 * the merged order, controls are set by name, and the written files are measured with outside
 * tools. The fixture first writes a schematic and a cabinet whose pages differ in size and
 * direction, so that a page's measurements tell which folio it came from. File choosers and
 * messages are announced to the test support before the click that raises them, and a new test has
 * to keep that order.
 */
#include "project_printer/window/tessup_test.h"

#include "core/foundation/journal/journal.h"
#include "project_printer/output/output_checks.h"
#include "support/foundation/pdf_tools.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

using ::testing::HasSubstr;

// Sizes are in hundredths of a millimetre. The page is set before the two calculations run, so
// that they start from it.
void reshape(TFolio& folio, TPoint page)
{
    folio.AffecterDimPage({.X = page.X, .Y = page.Y});
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
}

/// How many link areas each page of the file holds, as Poppler reads it.
std::vector<int> linksPerPage(const QString& pdf)
{
    const QString pages =
        QString::fromStdString(test::toolOutput("pdftohtml", {"-xml", "-stdout", "-i", pdf}));
    std::vector<int> links;
    // mid(1) drops what precedes the first page tag; a page without links still gets its entry of
    // 0.
    for (const QString& page : pages.split("<page ").mid(1))
        links.push_back(int(page.count("<a ")));
    return links;
}

std::string identify(const QString& png)
{
    return test::toolOutput("identify", {"-format", "%w x %h", png});
}

/// A schematic whose first folio leads to its second, and a cabinet whose first folio is upright.
class MergedOutputTest : public TessupTest {
protected:
    MergedOutputTest()
    {
        TSchema schematic = Sketch(4).reference({8000, 4000}, 1, {4000, 6000});
        // The PDF test finds the link on page 1 by this label.
        schematic.ListR[0].R[1].Text = "vers";
        schematic.ListR[0].R[2].Text = "de";
        // 400 x 200 mm. At 72 points to 25.4 mm this is the 1134 x 567 that the PDF test expects
        // on its third page.
        reshape(schematic.ListFo[1], {40000, 20000});
        writeSchematic(schematic, schematicPath);
        TArmoire cabinet = cabinetShowcase(0.5);
        reshape(cabinet.ListFo[0], {21000, 29700});
        // Both first folios now carry the same number, which sets up the clash of names for the
        // test of one PDF per folio.
        cabinet.ListFo[0].Numero = schematic.ListFo[0].Numero;
        writeCabinet(cabinet, cabinetPath);
        openBoth();
        ui.check("CBHorsFolioArm", false);
    }

    void merge(const char* side, int line)
    {
        ui.choose(QString("LBFusion") + side, line).click(QString("BtnDroite") + side);
    }
};

TEST_F(MergedOutputTest, OnePdfHoldsTheMergedOrderWithLinksOnlyOnSchematicPages)
{
    merge("Sch", 0);
    merge("Arm", 0);
    merge("Sch", 0); // The second folio, now first of the side list.
    ui.check("CB15a");
    const QString path = test::scratchPath("plan.pdf");
    test::expectChooser(path);
    ui.click("BtnPDF");

    // With -l, pdfinfo prints a numbered size line for each page up to the third instead of one
    // for the first page.
    const std::string info = test::toolOutput("pdfinfo", {"-l", "3", path});
    EXPECT_THAT(info, HasSubstr("Pages:           3"));
    EXPECT_THAT(info, HasSubstr("1 size:  842 x 595"));
    EXPECT_THAT(info, HasSubstr("2 size:  595 x 842")) << "the cabinet folio in second place";
    EXPECT_THAT(info, HasSubstr("3 size:  1134 x 567"));
    EXPECT_THAT(test::toolOutput("qpdf", {"--check", path}), HasSubstr("No syntax or stream"));
    // Pages 1 and 3 hold the two ends of the same reference, one link each; the cabinet page
    // between them has none.
    EXPECT_EQ(linksPerPage(path), (std::vector{1, 0, 1}));
    EXPECT_THAT(test::toolOutput("pdftohtml", {"-xml", "-stdout", "-i", path}),
                HasSubstr("#3\">vers</a>"))
        << "the reference's first end leads to the page of its second";
}

// With the options file removed, a message naming its path is expected; the box is then cleared,
// and the PDF is still written.
TEST_F(MergedOutputTest, PrintingDifferentlyWithoutTheEditorsOptionsIsDroppedAndTheRunGoesOn)
{
    merge("Sch", 0);
    // Under test, every program's settings share one name: this is also Tessup's own file.
    QFile::remove(zarvelOptionsPath());
    ui.click("RBCouleur3Sch").check("CBImprimerDifferemment");
    test::expectMessage(zarvelOptionsPath());
    const QString path = test::scratchPath("plan.pdf");
    test::expectChooser(path);
    ui.click("BtnPDF");
    EXPECT_FALSE(ui.isChecked("CBImprimerDifferemment"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(MergedOutputTest, PdfFilesPerFolioAreDistinctWhenTwoFoliosShareALabel)
{
    merge("Sch", 0);
    merge("Arm", 0);
    ui.click("RBPDF2");
    const QString path = test::scratchPath("plan.pdf");
    test::expectChooser(path);
    ui.click("BtnPDF");

    // The pattern also matches plan.pdf itself, so the absence of that file is checked apart.
    const QStringList files = QDir(test::scratchPath()).entryList({"plan*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 2) << qPrintable(files.join(", "));
    EXPECT_FALSE(QFileInfo::exists(path)) << "only the folios' files are written";
    for (const QString& file : files)
        EXPECT_THAT(test::toolOutput("pdfinfo", {test::scratchPath(file)}),
                    HasSubstr("Pages:           1"));
}

TEST_F(MergedOutputTest, PngPicturesFollowTheMergedOrderAtTheChosenHeight)
{
    merge("Arm", 0);
    ui.choose("LBFusionSch", 1).click("BtnDroiteSch"); // Schematic folio 1, twice as wide as high.
    ui.type("EditDirPng", test::scratchPath()).type("SNPng", "100").click("RBpngY");
    ui.click("BtnGenererPng");

    // LFusion keeps the order of merging: entry 0 is the cabinet folio, merged first, and entry 1
    // the schematic folio.
    const QString cabinetName = project().LFusion[0].Folio.Folio->Nom;
    const QString cabinetPng =
        test::scratchPath("Fichier Tessup 1 ( Armoire )  - Folio 01 ( " + cabinetName + " ).png");
    const QString schematicPng =
        test::scratchPath("Fichier Tessup 1 ( Schéma )  - Folio 01 ( " +
                          project().LFusion[1].Folio.Folio->Nom + " ).png");
    ASSERT_TRUE(QFileInfo::exists(cabinetPng));
    ASSERT_TRUE(QFileInfo::exists(schematicPng));
    // The height is fixed at 100, so the width is 100 x 40000 / 20000 = 200; for the cabinet it is
    // 100 x 21000 / 29700 = 70.7, rounded to 71.
    EXPECT_EQ(identify(schematicPng), "200 x 100");
    EXPECT_EQ(identify(cabinetPng), "71 x 100") << "an upright A4 page";
    const QString page = journal().page();
    // Fatal, because a missing entry gives -1, which would pass the comparison below.
    ASSERT_GE(page.indexOf("( Armoire )"), 0);
    EXPECT_LT(page.indexOf("( Armoire )"), page.indexOf("( Sch")) << "in merged order";
    EXPECT_THAT(page.toStdString(), HasSubstr("Hauteur ( Y )"));
}

TEST_F(MergedOutputTest, APngThatCannotBeWrittenIsAJournalErrorAndTheOthersAreWritten)
{
    merge("Sch", 0);
    merge("Arm", 0);
    // The name must be exactly the one the export will use, or the folder would block nothing.
    const QString blocked = test::scratchPath("Fichier Tessup 1 ( Schéma )  - Folio 00 ( " +
                                              project().LFusion[0].Folio.Folio->Nom + " ).png");
    // A folder in the place of the picture refuses it, whoever runs the test.
    QDir().mkpath(blocked);
    ui.type("EditDirPng", test::scratchPath());
    test::expectMessage("Nombre d'erreurs importantes: 1");
    ui.click("BtnGenererPng");
    // The blocked schematic folio comes first in the order, so the cabinet's picture shows that
    // the run went on after the error.
    EXPECT_EQ(QDir(test::scratchPath()).entryList({"*( Armoire )*.png"}, QDir::Files).size(), 1);
}

TEST_F(MergedOutputTest, PngRunsStopOnAnEmptyOrMissingFolder)
{
    merge("Sch", 0);
    test::expectMessage("Le dossier cible ne doit pas être vide.");
    ui.click("BtnGenererPng");
    ui.type("EditDirPng", test::scratchPath("absent"));
    // The message shows the folder with a closing slash, though it was typed without one.
    test::expectMessage("Répertoire non valide: " + test::scratchPath("absent") + "/");
    ui.click("BtnGenererPng");
}

TEST_F(MergedOutputTest, ThePrintAndPictureTabsShowWhole)
{
    ui.gallery("tessup_outputs");
}

} // namespace
} // namespace quimbel::tessup
