/*
 * Drives the CAD export through the program's window and checks what it leaves behind: files in a
 * scratch folder, the journal's page, messages and requests to open a file. A run mostly follows
 * one path: merge fills the merged list, store writes the CAD options to the settings file, and
 * generate enters the target folder and clicks a button. The options have to be stored before that
 * click. Where the drawing itself matters, files are read back through contentsOf or
 * cad::readDrawing. The last test composes file names directly, without the window.
 */
#include "project_printer/window/tessup_test.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/settings_paths.h"
#include "project_printer/output/cad_contents.h"
#include "project_printer/output/cad_export.h"
#include "project_printer/output/project_cad_options.h"
#include "project_printer/preview/folio_picture.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/recorded_launches.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextDocument>

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// The journal's page as a reader sees it.
QString toPlainText(const QString& html)
{
    // QTextDocument drops the tags and decodes the entities, so a test can search for "Schéma"
    // where the raw page holds "Sch&eacute;ma".
    QTextDocument page;
    page.setHtml(html);
    return page.toPlainText();
}

class CadRunTest : public TessupTest {
protected:
    CadRunTest()
    {
        // The folder has to exist before a run, because the export refuses a target folder that is
        // absent.
        QDir().mkpath(folder);
        openBoth();
        ui.check("CBHorsFolioSch", false).check("CBHorsFolioArm", false);
    }

    // The side completes the names of both widgets: merge("Sch", 1) chooses row 1 of LBFusionSch,
    // then clicks BtnDroiteSch. The order of the calls is the order of the merged list, which
    // decides the file opened after a run.
    void merge(const char* side, int line)
    {
        ui.choose(QString("LBFusion") + side, line).click(QString("BtnDroite") + side);
    }

    /// Both kinds' symbols and frames grouped, so that every file has blocks and tags.
    TCADOption groupedOptions(TLayerGestion management) const
    {
        TCADOption option;
        // The defaults come first, so that the lines below override only what the tests depend on.
        // A caller may still change one kind afterwards, as the mixed test does.
        OptionCADDefautZVP(option);
        option.Schema.LayerGestion = option.Armoire.LayerGestion = management;
        option.Schema.Grouper.Symbole = option.Armoire.Grouper.Symbole = true;
        option.Schema.Grouper.CadreRepere = option.Armoire.Grouper.CadreRepere = true;
        // Without this, the tests that look at launches.opened would have nothing to check.
        option.OuvrirFichierApres = true;
        option.CompositionNom = TCompositionNom::ProjectKindFolio;
        return option;
    }

    void store(const TCADOption& option) const
    {
        // This is the same settings file that the options dialog writes.
        EcrireOptionCADZVP(option, CheminFichierIni(SettingsFile::Options));
    }

    void generate(const char* button)
    {
        ui.type("EditDirDXF", folder);
        ui.click(button);
    }

    QStringList written(const QString& pattern) const
    {
        // Sorted by name and not by time of writing. A space sorts before a dot, so "Machine
        // (2).dxf" comes before "Machine.dxf" in the lists expected below.
        return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    }

    const QString folder = test::scratchPath("cad");
    RecordedLaunches launches;
};

TEST_F(CadRunTest, FilesPerFolioPutTheSchematicFirstOnLayersNamedAfterTheFolios)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // The cabinet is merged first and the schematic's folios in reverse, so that the order of
    // writing and the order of the merged list can be told apart.
    merge("Arm", 0);
    merge("Sch", 1);
    merge("Sch", 0);
    // A folio without number lies on the drawing's own layer.
    window.state().Arm->ListFo[0].Numero.clear();
    store(groupedOptions(TLayerGestion::FolioNumber));
    generate("BtnGenererDXF");

    const QStringList files = written("*.dxf");
    ASSERT_EQ(files.size(), 3) << qPrintable(files.join(", "));
    const QString page = journal().page();
    const qsizetype schematic = page.indexOf("Sch&eacute;ma - Folio");
    const qsizetype cabinet = page.indexOf("Armoire - Folio");
    ASSERT_GE(schematic, 0);
    // This also proves that the cabinet's line is there: a missing one gives -1, which is below
    // any index that passed the check above.
    EXPECT_LT(schematic, cabinet) << "the schematic's files are written first";
    for (const QString& file : files) {
        const Contents contents = contentsOf(QDir(folder).filePath(file));
        QStringList tags;
        // The tags of all the blocks are pooled, because the number 0 may belong to any block of
        // the file. A count carried over from the previous file would leave the later files
        // without ATTDEF#0.
        for (const auto& [block, ofBlock] : contents.tags)
            tags += ofBlock;
        EXPECT_THAT(tags, Contains("ATTDEF#0"))
            << "each file numbers its tags afresh: " << qPrintable(file);
        if (file.contains("Schéma")) {
            // The file name tells which layer to expect: "Folio 02" in the name calls for layer
            // "02", and the other schematic file for "01".
            EXPECT_THAT(contents.layers, Contains(file.contains("02") ? "02" : "01"));
        }
    }
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_THAT(launches.opened[0].toLocalFile().toStdString(), HasSubstr("Armoire"))
        << "the file of the merged order's first entry";
}

// Both kinds use MultiFolio, so their folios share one drawing. Each kind numbers its folios from
// 01, hence the prefix on the layers, and the symbols of the second kind need block names of their
// own.
TEST_F(CadRunTest, OneFileOfAllFoliosHasALayerPerFolioOfEachKindAndDistinctBlocks)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    merge("Sch", 0);
    merge("Arm", 0);
    store(groupedOptions(TLayerGestion::MultiFolio));
    generate("BtnGenererDXF");

    const QStringList files = written("*.dxf");
    ASSERT_EQ(files.size(), 1) << qPrintable(files.join(", "));
    const Contents contents = contentsOf(QDir(folder).filePath(files[0]));
    EXPECT_THAT(contents.layers, Contains("SCHEMA - 01"));
    EXPECT_THAT(contents.layers, Contains("ARMOIRE - 01"));
    // DXF block names ignore case, so two names that differ only by case would clash. Folding them
    // makes such a pair one entry of the set, which is then smaller than the list.
    QSet<QString> folded;
    for (const QString& block : contents.blocks)
        folded.insert(block.toCaseFolded());
    EXPECT_EQ(folded.size(), contents.blocks.size()) << qPrintable(contents.blocks.join(", "));
    EXPECT_THAT(contents.blocks, Contains("Symbole_0"));
    EXPECT_THAT(contents.blocks, Contains("Symbole_0_1")) << "the cabinet's first symbol";
    const std::string page = toPlainText(journal().page()).toStdString();
    EXPECT_THAT(page, HasSubstr("Nombre de folio Armoire: 1"));
    EXPECT_THAT(page, HasSubstr("SCHEMA: Vérification des noms et des numéros des folios"));
    EXPECT_THAT(page, HasSubstr("ARMOIRE: Vérification des noms et des numéros des folios"));
}

// One kind gets a file per folio while the other goes into the common file, tried both ways round.
// In the second case the first merged entry is the schematic with its own file, yet the common
// file is the one opened.
TEST_F(CadRunTest, AFileOfAllFoliosAndFilesPerFolioOfTheOtherKindGoTogether)
{
    merge("Sch", 0);
    merge("Arm", 0);
    struct Case {
        bool schematicPerFolio;
        QString perFolio;
    };
    for (const Case& run : {Case{false, "Fichier Tessup 1 - Armoire - Folio 1.dxf"},
                            Case{true, "Fichier Tessup 1 - Schéma - Folio 01.dxf"}}) {
        // Files and launches left by the first case would otherwise be counted in the second.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        launches.opened.clear();
        TCADOption option = groupedOptions(TLayerGestion::MultiFolio);
        (run.schematicPerFolio ? option.Schema : option.Armoire).LayerGestion =
            TLayerGestion::FolioName;
        store(option);
        generate("BtnGenererDXF");
        EXPECT_EQ(written("*.dxf"), QStringList({run.perFolio, "Fichier Tessup 1.dxf"}));
        ASSERT_EQ(launches.opened.size(), 1);
        EXPECT_EQ(QFileInfo(launches.opened[0].toLocalFile()).fileName(), "Fichier Tessup 1.dxf")
            << "the file of all folios, though the first entry may have a file of its own";
    }
}

TEST_F(CadRunTest, APdfOfAllFoliosOnLayersIsRefusedBeforeTheJournal)
{
    merge("Sch", 0);
    TCADOption option;
    OptionCADDefautZVP(option);
    // Only the cabinet is set to MultiFolio, though the merged list holds just a schematic: the
    // refusal is expected all the same.
    option.Armoire.LayerGestion = TLayerGestion::MultiFolio;
    store(option);
    journal().EffacerTout();
    ui.type("EditDirDXF", folder).click("RBPdf");
    // The expected message is declared before the click that raises it, here as in the other
    // tests.
    test::expectMessage("Un fichier PDF ne peut contenir plusieurs calques\rsur une même page.");
    ui.click("BtnGenererAutre");
    EXPECT_THAT(journal().page().toStdString(), testing::Not(HasSubstr("Exportation")));
    EXPECT_TRUE(written("*").isEmpty());
}

TEST_F(CadRunTest, AFileOfAllFoliosInDwgIsReportedAsItsFileAlone)
{
    merge("Sch", 0);
    merge("Arm", 0);
    store(groupedOptions(TLayerGestion::MultiFolio));
    generate("BtnGenererDWG");
    ASSERT_EQ(written("*.dwg").size(), 1);
    const QString page = toPlainText(journal().page());
    EXPECT_EQ(page.count("Création du fichier:  "), 1);
    EXPECT_FALSE(page.contains("Exportation au format: DWG"));
    EXPECT_FALSE(page.contains("reprennent donc ces limitations"));
    EXPECT_EQ(page.count("Bilan des erreurs"), 1);
}

// The first half checks that the opening lines of the report are still there after the run. The
// second half moves an object off the folio and answers Cancel to the question, which must leave
// the folder empty.
TEST_F(CadRunTest, TheReportKeepsItsHeadAndEveryDocumentIsAskedOfObjectsOutside)
{
    merge("Sch", 0);
    store(groupedOptions(TLayerGestion::FolioNumber));
    generate("BtnGenererDXF");
    const QString page = journal().page();
    // The raw page is searched here, so each line is escaped the way the journal holds it.
    for (const QString& line : {tr("Création de fichiers WMF, EMF et autres formats"),
                                tr("Dossier de sauvegarde: "), project().LFusion[0].TexteInfo(1)})
        EXPECT_TRUE(page.contains(EchapperHTML(line))) << qPrintable(line);
    EXPECT_FALSE(page.contains("polices")) << "no font check empties the report";

    // Whatever the print tab's box says, and named as the CAD export names it.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The constructor unchecked both CBHorsFolio boxes, and the question is expected nevertheless.
    window.state().Sch->ListS[0].Deplacer({0, 40000});
    test::expectMessage("Schéma: " + schematicPath + ": \r\rIl y a des objets en dehors des folios",
                        Answer::Cancel);
    ui.click("BtnGenererDXF");
    EXPECT_TRUE(written("*").isEmpty());
}

// Each step repairs the previous refusal and meets the next one. For the last, the folder field
// still holds the absent path, so the missing format is reported ahead of the invalid folder.
TEST_F(CadRunTest, TheRunRefusesWhatItCannotDo)
{
    test::expectMessage("Cette liste est vide");
    ui.click("BtnGenererDXF");
    merge("Sch", 0);
    test::expectMessage("Le dossier cible ne doit pas être vide.");
    ui.type("EditDirDXF", "").click("BtnGenererDXF");
    ui.type("EditDirDXF", test::scratchPath("absent"));
    test::expectMessage("Répertoire non valide: ");
    ui.click("BtnGenererDXF");
    test::expectMessage("Il faut choisir le format à générer.");
    ui.click("BtnGenererAutre");
}

TEST_F(CadRunTest, WrongLayerNamesStopTheRunWithTheirList)
{
    merge("Sch", 0);
    // With FolioNumber the folio's number becomes the layer's name, so a semicolon in it gives a
    // name that the run rejects before writing.
    window.state().Sch->ListFo[0].Numero = "a;b";
    store(groupedOptions(TLayerGestion::FolioNumber));
    ui.type("EditDirDXF", folder);
    test::expectMessage("Certains noms de calque sont incorrects ( ou vides ).");
    ui.click("BtnGenererDXF");
    EXPECT_TRUE(written("*").isEmpty());
}

// The same document is merged twice and the name is composed from the document alone, so both
// files would be "Schéma - Machine.dxf"; one of them takes " (2)" instead of replacing the other.
TEST_F(CadRunTest, FilesNamedAfterTheDocumentAreNamedApart)
{
    merge("Sch", 0);
    merge("Sch", 0);
    TCADOption option = groupedOptions(TLayerGestion::FolioNumber);
    option.CompositionNom = TCompositionNom::Schema;
    store(option);
    generate("BtnGenererDXF");
    EXPECT_EQ(written("*.dxf"), QStringList({"Schéma - Machine (2).dxf", "Schéma - Machine.dxf"}));
}

TEST_F(CadRunTest, AFileThatCannotBeMadeIsACountedErrorAndOpensNothing)
{
    merge("Sch", 0);
    store(groupedOptions(TLayerGestion::MultiFolio));
    // A folder in the place of the file refuses it, whoever runs the test.
    QDir().mkpath(QDir(folder).filePath("Fichier Tessup 1.dxf"));
    ui.type("EditDirDXF", folder);
    test::expectMessage("Nombre d'erreurs fatales: 1");
    ui.click("BtnGenererDXF");
    // The options ask for the file to be opened, but there is no written file to open.
    EXPECT_TRUE(launches.opened.isEmpty());
}

// Two schematic entries and one cabinet entry give three files, while the notes and the summary
// appear once for the whole run and not once per kind or per file.
TEST_F(CadRunTest, FilesPerFolioOfBothKindsAreOneReportedOperation)
{
    merge("Sch", 0);
    merge("Arm", 0);
    merge("Sch", 0);
    store(groupedOptions(TLayerGestion::FolioNumber));
    ui.type("EditDirDXF", folder).click("RBSvg").click("BtnGenererAutre");
    EXPECT_EQ(written("*.svg").size(), 3);
    EXPECT_TRUE(written("*.dxf").isEmpty()) << "only the format asked";
    const QString page = toPlainText(journal().page());
    EXPECT_EQ(page.count("sur le format DXF et reprennent donc ces limitations"), 1);
    EXPECT_EQ(page.count("depuis l'onglet"), 1) << "the note names this program's own PDF";
    EXPECT_EQ(page.count("Bilan des erreurs"), 1) << "one summary for the run";
    EXPECT_EQ(page.count("Création du fichier:  "), 3);
    // The pattern stops before any punctuation, so it counts both schematic lines whatever follows
    // the words.
    EXPECT_EQ(page.count("Schéma: Folio exporté"), 2);
    EXPECT_EQ(page.count("Armoire: Folio exporté: "), 1) << "a line of its own after the first";
    ASSERT_EQ(launches.opened.size(), 1);
    EXPECT_TRUE(launches.opened[0].toLocalFile().endsWith(".svg")) << "the file written";
}

TEST_F(CadRunTest, TheOptionsDialogEditsEachKindApartAndWritesOnlyOnOk)
{
    const QString settings = CheminFichierIni(SettingsFile::Options);
    // The function runs while the dialog is open, that is during the click on BtnOptionDXF below.
    // Controls ending in ZV set option.Schema and those ending in MK set option.Armoire, as the
    // values read back afterwards show.
    test::expectDialog("Dlg161", [](test::Ui& dialog) {
        EXPECT_TRUE(dialog.isChecked("RBC1ZV"));
        EXPECT_FALSE(dialog.isEnabled("EditFiZV"));
        dialog.click("RBC4ZV").type("EditFiZV", "Fils").type("EditDCaZV", "Définitions");
        EXPECT_TRUE(dialog.isEnabled("EditFiZV"));
        EXPECT_FALSE(dialog.isEnabled("EditRaMK")) << "the cabinet keeps its own mode";
        dialog.click("RBC5MK").choose("CBC5MK", 8);
        EXPECT_TRUE(dialog.isEnabled("EditC5MK"));
        dialog.check("CBGrZreMK").click("RBNom0").gallery("tessup_cad_options");
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnOptionDXF");
    TCADOption option;
    // The options are read from the file and not from the window, which proves that OK has saved
    // them.
    LireOptionCADZVP(option, settings);
    EXPECT_EQ(option.Schema.LayerGestion, TLayerGestion::PerKind);
    EXPECT_EQ(option.Schema.LayerName.Fil, "Fils");
    EXPECT_EQ(option.Schema.LayerName.DefCable, "Définitions") << "kept under a key of its own";
    EXPECT_EQ(option.Armoire.LayerGestion, TLayerGestion::MultiFolio);
    EXPECT_EQ(option.Armoire.MultiFolio.NomDuCalque, 8);
    EXPECT_TRUE(option.Armoire.Grouper.ZoneReserve);
    EXPECT_FALSE(option.Schema.Grouper.ZoneReserve);
    EXPECT_EQ(option.CompositionNom, TCompositionNom::ProjectKindFolio);

    // The second opening changes the schematic's mode and then cancels, so the file must still
    // hold the PerKind chosen the first time.
    test::expectDialog("Dlg161", [](test::Ui& dialog) {
        dialog.click("RBC1ZV");
        dialog.cancel();
    });
    ui.click("BtnOptionDXF");
    LireOptionCADZVP(option, settings);
    EXPECT_EQ(option.Schema.LayerGestion, TLayerGestion::PerKind) << "Cancel writes nothing";
}

TEST_F(CadRunTest, TheTabShowsWhole)
{
    auto* tabs = window.findChild<TJppPageControl*>();
    // Selects the last page but one, so that the picture taken at the end shows this tab.
    tabs->setCurrentIndex(tabs->count() - 2);
    merge("Sch", 0);
    EXPECT_EQ(ui.text("LabNombreDXF"), "Nombre de fichiers à générer: 1")
        << "counted again when the merged list changes";
    ui.type("EditDirDXF", folder);
    EXPECT_THAT(ui.text("LabDansDXF").toStdString(), HasSubstr("cad"));
    ui.gallery("tessup_cad_tab");
}

/// How many entities of each kind lie on each layer, in model space.
std::map<std::pair<QString, size_t>, int> censusOf(const cad::Drawing& drawing)
{
    std::map<std::pair<QString, size_t>, int> census;
    // A missing key starts at zero. Two entities of kind 0 and one of kind 3 on layer "01" give
    // {"01", 0}: 2 and {"01", 3}: 1. The order of the entities does not matter, so files of
    // different formats can be compared.
    for (const cad::Entity& entity : drawing.model())
        ++census[{entity.layer, entity.shape.index()}];
    return census;
}

// The DWG file is compared with the DXF file entity count by entity count. SVG and PDF are only
// checked for existence, and pictures of the PDF, the DXF and the screen go to the gallery for the
// eye to compare.
TEST_F(CadRunTest, DwgSvgAndPdfRunsShowWhatTheDxfFileHolds)
{
    merge("Arm", 0);
    store(groupedOptions(TLayerGestion::FolioNumber));
    generate("BtnGenererDXF");
    ASSERT_EQ(written("*.dxf").size(), 1);
    const QString dxf = QDir(folder).filePath(written("*.dxf")[0]);
    generate("BtnGenererDWG");
    const QString dwg = SansExtension(dxf) + ".dwg";
    ASSERT_TRUE(QFileInfo::exists(dwg));
    EXPECT_EQ(censusOf(cad::readDrawing(dwg)), censusOf(cad::readDrawing(dxf)));
    EXPECT_EQ(journal().page().count("sur le format DXF et reprennent donc ces limitations"), 1);
    // The target folder typed by generate is still in its field, so choosing the format is enough.
    for (const char* format : {"RBSvg", "RBPdf"})
        ui.click(format).click("BtnGenererAutre");
    const QString pdf = SansExtension(dxf) + ".pdf";
    ASSERT_TRUE(QFileInfo::exists(SansExtension(dxf) + ".svg"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // pdftoppm adds ".png" to the name it is given, which is why the extension is removed first.
    test::toolOutput("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf,
                                  SansExtension(test::galleryPath("tessup-cad-cabinet-pdf.png"))});
    QProcess render;
    render.start("/usr/bin/python3", {test::sourcePath("core/output/render_cad.py"), dxf,
                                      test::galleryPath("tessup-cad-cabinet-dxf.png")});
    render.waitForFinished(300'000);
    QImage screen(1190, 842, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    paintFolioPicture(painter, screen.size(), Sheet{window.state().Arm.get(), 0}, window.options());
    // The painter has to let go of the image before it is saved.
    painter.end();
    screen.save(test::galleryPath("tessup-cad-cabinet-screen.png"));
}

// Folio 0 has the number 01 and the name "Folio 1"; folio 1 is named "Folio 2" and loses its
// number, to show what each code does with an empty part.
TEST(CadFileNames, EachCodeComposesItsParts)
{
    Sketch sketch(2);
    TSchema schema = sketch.schema();
    schema.FileName = "/projets/Moteur.kvs";
    schema.ListFo[1].Numero.clear();
    // The schema is captured by reference, so the folio name changed further down is seen by the
    // later call.
    const auto name = [&](TCompositionNom code, int folio) {
        return cadFolioFileName("/projets/Ligne.zvp", schema, TNatureFolio::nfSchema, folio, code);
    };
    using enum TCompositionNom;
    EXPECT_EQ(name(ProjectKindFolio, 0), "Ligne - Schéma - Folio 01.dxf");
    EXPECT_EQ(name(SchemaFolioNumber, 0), "Moteur - Schéma - Folio 01.dxf");
    EXPECT_EQ(name(FolioNumber, 0), "Schéma - Folio 01.dxf");
    EXPECT_EQ(name(NumberAndName, 1), "Schéma -  - Folio 2.dxf") << "an empty number stays empty";
    EXPECT_EQ(name(Number, 0), "Schéma - 01.dxf");
    EXPECT_EQ(name(Name, 1), "Schéma - Folio 2.dxf");
    EXPECT_EQ(name(Schema, 1), "Schéma - Moteur.dxf");
    schema.ListFo[1].Nom = "../../etc/passwd";
    EXPECT_FALSE(name(Name, 1).contains('/')) << "a folio's text never leaves the folder";
    // The common file takes the project's name alone under ProjectKindFolio, as it belongs to no
    // single folio, whereas NumberAndName still uses the folio passed in.
    EXPECT_EQ(cadProjectFileName("/projets/Ligne.zvp", schema, 0, ProjectKindFolio), "Ligne.dxf");
    EXPECT_EQ(cadProjectFileName("/projets/Ligne.zvp", schema, 0, NumberAndName),
              "01 - Folio 1.dxf");
}

} // namespace
} // namespace quimbel::tessup
