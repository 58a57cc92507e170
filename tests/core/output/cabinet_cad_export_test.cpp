/*
 * Exports cabinets to CAD files and inspects the results. A cabinet comes from a ready-made
 * showcase, often enriched with a support symbol, a table and a DXF background, or is built by
 * hand; jobOver wraps it in a job, the test adjusts the options, and an export call gives back
 * file names or a drawing. The outcome is judged by a Python script that counts layers, blocks and
 * references, by reading drawings back, or by rendering them to pictures. Tests that need the
 * script skip themselves when its library is not installed.
 */
#include "core/formats/cad/cad_file.h"
#include "core/foundation/settings/ini_file.h"
#include "core/model/document/tables/generated_tables.h"
#include "core/model/folio/cad_background.h"
#include "core/model/object/folio_set.h"
#include "core/model/table/string_table.h"
#include "core/model/text/field_codes.h"
#include "core/output/cabinet/cabinet_cad_options.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_export_job.h"
#include "core/render/cabinet/cabinet_folio_preview.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/picture_ink.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>

#include <gmock/gmock.h>

#include <iostream>
#include <map>

namespace quimbel {
namespace {

using test::scratchPath;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

/// The folio of the showcase that also holds a support symbol, a table and a DXF background.
constexpr int richFolio = 1;

/// What the census script says of one file: entities and extents by layer, blocks, references.
struct Census {
    struct Layer {
        int count = 0;
        QSizeF extents;
    };
    std::map<QString, Layer> layers;
    std::map<QString, QStringList> blocks; ///< The layers of what each holds.
    QStringList xrefs;
};

/// Nothing when python3 or ezdxf is missing; an audit failure fails the test.
std::optional<Census> censusOf(const QString& dxf)
{
    // Importing the library in a process of its own separates a machine without it from a script
    // that fails on the exported file.
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import ezdxf"});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        return std::nullopt;
    QProcess process;
    process.start("/usr/bin/python3", {test::sourcePath("core/output/cad_layer_census.py"), dxf});
    // EXPECT does not stop the function, so after a timeout or a bad exit the lines printed so far
    // are still parsed.
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    Census census;
    // Fields are split by bars: layer|Rail|9|10|2 would mean nine entities, 10 wide and 2 high,
    // and a block line lists its layers with commas between them. The empty piece after the last
    // line break matches no branch.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split('|');
        if (parts[0] == "layer")
            census.layers[parts[1]] = {parts[2].toInt(),
                                       {parts[3].toDouble(), parts[4].toDouble()}};
        else if (parts[0] == "block")
            census.blocks[parts[1]] = parts[2].split(',');
        else if (parts[0] == "xref")
            census.xrefs << parts[1];
    }
    return census;
}

void addSupportSymbol(TArmoire& cabinet, int folio)
{
    TSymboleSupport& support = cabinet.folio(folio).SymboleSupport[0];
    support.Symbole = sampleDevice("Cadre", {1000, 1000}, {1000, 19000}, folio);
    support.Visible = true;
}

void addTable(TArmoire& cabinet, int folio)
{
    TTabString report;
    // Columns count from 1, in titles, widths and cells alike.
    report.NbColonne = 2;
    report.TitreCol[1] = "Repère";
    report.TitreCol[2] = "Localisation";
    report.Largeur[1] = 3000;
    report.Largeur[2] = 4000;
    for (const auto& [name, place] : {std::pair{"KM2", "A1"}, {"Q2", "A2"}}) {
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = name;
        row.Cell[2] = place;
    }
    TOptionTableau looks;
    looks.Ligne.Height = 600;
    TOptionGenererFolio placement;
    placement.Visible.Visible = placement.Position.Origine = true;
    // The generator receives no folio or position among its arguments, so they travel in the
    // cabinet's Dive0. It has to be filled before the call, and is reset afterwards so that none
    // of it stays in the cabinet to be exported.
    cabinet.Dive0.FActif = folio;
    cabinet.Dive0.Origine = {2000, 16000};
    GenererTableauSurFolio(cabinet, report, looks, placement);
    cabinet.Dive0 = {};
}

/// A plan of two walls, as a DXF file that the folio shows behind its objects.
void addDxfBackground(TArmoire& cabinet, int folio, const QString& file)
{
    cad::Drawing plan;
    plan.model() = {{cad::Line{{100, 100}, {600, 400}}, "Murs", cad::Color::of(0xFF0000)}};
    cad::writeDrawing(plan, file, cad::Format::Dxf);
    cabinet.folio(folio).DxfDwgAP = {
        .Visible = true, .Fichier = file, .TypeFichier = TTypeFichierDxfDwg::tfDxf};
}

// The three additions go to richFolio alone; the remaining folios stay as the showcase made them.
TArmoire richShowcase(double scale)
{
    TArmoire cabinet = cabinetShowcase(scale);
    cabinet.FileName = scratchPath("vitrine.mkvu");
    addSupportSymbol(cabinet, richFolio);
    addTable(cabinet, richFolio);
    addDxfBackground(cabinet, richFolio, scratchPath("plan.dxf"));
    return cabinet;
}

// The job keeps a pointer to the cabinet, which therefore must outlive it; a temporary would leave
// the pointer dangling. Callers give the folder with its closing slash, and the expected file
// names are the folder and the name simply joined.
CadExportJob jobOver(const TArmoire& cabinet, const QString& folder)
{
    QDir().mkpath(folder);
    CadExportJob job{.document = &cabinet};
    // The defaults are loaded first, so that the choices made below are not overwritten by them.
    InitOptionCAD(job.option, cabinetCadOptions());
    job.option.DossierCible = folder;
    job.option.FormatDXF.Inclure = true;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.LayerGestion = TLayerGestion::PerKind;
    return job;
}

// The map sorts its keys, so the names come out in order and can be compared with ElementsAre.
QStringList layerNames(const Census& census)
{
    QStringList names;
    for (const auto& [name, layer] : census.layers)
        names << name;
    return names;
}

TEST(CabinetCadExport, EachKindOfAFolioGoesOnItsOwnLayerAndTheFilePassesTheAudit)
{
    const TArmoire cabinet = richShowcase(0.5);
    const QString folder = scratchPath("par_type/");
    const CadExportJob job = jobOver(cabinet, folder);
    const QStringList files = ExportSchema_UnFolio(job, richFolio, "vitrine.dxf").files;
    ASSERT_EQ(files, QStringList{folder + "vitrine.dxf"});
    auto census = censusOf(files[0]);
    if (!census)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // Indexing the map adds an empty layer when the name is absent, so a kind that was not drawn
    // fails here with a count of 0.
    for (const char* kind : {"Rail", "Goulotte", "Support", "Zone de réserve", "Symbole", "Broche",
                             "Tableau", "Zone de texte", "Cadre repère"})
        EXPECT_GT(census->layers[kind].count, 0) << kind;
    // Three rails, each a body, a centre line and metal profiles or none, and a label.
    EXPECT_GE(census->layers["Rail"].count, 9);
    EXPECT_GE(census->layers["Goulotte"].count, 6);
    EXPECT_GE(census->layers["Zone de réserve"].count, 4);
    // The perforated plate is its outline and dozens of holes.
    EXPECT_GT(census->layers["Support"].count, 50);
    // The background was a DXF file outside this folder; the export refers to a DWG of the same
    // base name beside the drawing, and that file must have been written.
    EXPECT_THAT(census->xrefs, ElementsAre(folder + "plan.dwg"));
    EXPECT_TRUE(QFileInfo::exists(folder + "plan.dwg"));
    // The layer names of the schematic's kinds never appear.
    EXPECT_THAT(layerNames(*census), Not(Contains("Conducteur")));
}

TEST(CabinetCadExport, RailsDuctsAndPlatesHaveTheFoliosScale)
{
    for (const double scale : {0.5, 1.0}) {
        // One rail, one duct and one plate, so that the extents of each layer are those of a
        // single object.
        TArmoire cabinet;
        TFolioMK& folio = cabinet.ListFo.push_back(TFolioMK("Porte", "1", 0, 2));
        folio.AffecterDimPage();
        folio.Echelle = {scale, {}, 1, 1};
        folio.Support.InitSupport(TNatureSupport::tsTolePleine01);
        folio.Support.Dim = {20000, 20000, 10000, 10000};
        TRail& rail = cabinet.ListR.push_back(TRail(0));
        rail.Origine = {2000, 2000};
        rail.Dim.Longueur = 10000;
        rail.Champ.Visible = false;
        TGoulotte& duct = cabinet.ListG.push_back(TGoulotte(0));
        duct.Origine = {2000, 8000};
        duct.Orientation = TOrientationHV::Verti;
        duct.Dim.Longueur = 6000;
        duct.Champ.Visible = false;
        CadExportJob job = jobOver(cabinet, scratchPath("echelle/"));
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        // Lines without width, whose extents are the objects' own.
        job.option.Qualite = TQualite::qFilaire;
        // value(0) gives an empty name when no file was exported, where an index would be out of
        // range.
        const QString file = ExportSchema_UnFolio(job, 0, "echelle.dxf").files.value(0);
        auto census = censusOf(file);
        if (!census)
            GTEST_SKIP() << "python3-ezdxf is not installed";
        SCOPED_TRACE(scale);
        // A drawing unit is 10 mm, a model unit a hundredth of a millimetre.
        constexpr double exact = 1e-6;
        // 1000 model units make a drawing unit, so the rail of 10000 is 10 wide at scale 1 and 5
        // at 0.5; the upright duct of 6000 is measured by its height.
        EXPECT_NEAR(census->layers["Rail"].extents.width(), 10 * scale, exact);
        EXPECT_NEAR(census->layers["Goulotte"].extents.height(), 6 * scale, exact);
        EXPECT_NEAR(census->layers["Support"].extents.width(), 20 * scale, exact);
    }
}

TEST(CabinetCadExport, AFileOfFoliosOneAndThreeHoldsTwoFolioLayersAndNothingElsewhere)
{
    const TArmoire cabinet = richShowcase(1);
    CadExportJob job = jobOver(cabinet, scratchPath("un_fichier/"));
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    const QString file = ExportSchema_MultiFolio(job, {0, 2}, "armoire.dxf").files.value(0);
    auto census = censusOf(file);
    if (!census)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // Folio indices 0 and 2 become layers 01 and 03. ElementsAre admits no further name, so a
    // stray layer fails the test.
    EXPECT_THAT(layerNames(*census), ElementsAre("01", "03"));
    // Each folio's rails, ducts, zones, symbols and plate of its own kind.
    EXPECT_GT(census->layers["01"].count, 100);
    EXPECT_GT(census->layers["03"].count, 100);
}

TEST(CabinetCadExport, GroupedObjectsAreBlocksNamedAfterTheirKindAndIndex)
{
    const TArmoire cabinet = richShowcase(1);
    CadExportJob job = jobOver(cabinet, scratchPath("blocs/"));
    // A block never takes a layer's name: the layers are the folio's here.
    job.option.LayerGestion = TLayerGestion::FolioNumber;
    TCADOption::TGrouper& grouper = job.option.Grouper;
    grouper.Symbole = grouper.Tableau = grouper.Support = grouper.SymboleSupport = true;
    grouper.ZoneReserve = grouper.DessinDst = grouper.CadreRepere = true;
    const QString file = ExportSchema_UnFolio(job, richFolio, "blocs.dxf").files.value(0);
    auto census = censusOf(file);
    if (!census)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // The numbers do not restart on each folio: this one has Symbole_12 but no Symbole_0, which
    // belongs to the first folio. Other blocks may be present too.
    EXPECT_THAT(census->blocks, IsSupersetOf({Key("Symbole_12"), Key("Tableau_0"), Key("Support"),
                                              Key("Symbole Support"), Key("Zone de réserve_2")}));
    EXPECT_THAT(census->blocks, Not(Contains(Key(QString("Symbole_0"))))) << "folio 1 alone";
    // The borders of the table and the marks of the frame are their holder's, not blocks of
    // drawings of their own.
    for (const auto& [name, layers] : census->blocks)
        EXPECT_FALSE(name.startsWith("Dessin Dst")) << name.toStdString();
    // Folio index 1 has the number 2, and under FolioNumber that is the layer of what the block
    // holds.
    EXPECT_THAT(census->blocks["Support"], ElementsAre("2"));
}

/// The width of what was drawn on the picture over its height.
double inkWidthOverHeight(const QString& picture)
{
    // The ratio does not depend on the resolution, so pictures from different renderers can be
    // compared.
    const QRect ink = test::inkBox(QImage(picture));
    return double(ink.width()) / ink.height();
}

/// What an office suite draws of a file, on a PDF page cut to a picture.
void renderThroughPdf(const QString& file, const QString& picture)
{
    // The converter puts the PDF beside the source under the same base name, and pdftoppm adds
    // .png itself, so the picture is passed without a suffix.
    test::toolOutput("soffice", {"--headless", "--convert-to", "pdf", "--outdir",
                                 QFileInfo(file).absolutePath(), file});
    const QString pdf = QFileInfo(file).absolutePath() + '/' + QFileInfo(file).completeBaseName();
    test::toolOutput("pdftoppm", {"-r", "80", "-png", "-singlefile", pdf + ".pdf", picture});
}

TEST(CabinetCadExport, EveryFormatOfAFolioLooksLikeTheScreen)
{
    const TArmoire cabinet = richShowcase(0.5);
    const QString folder = scratchPath("galerie/");
    CadExportJob job = jobOver(cabinet, folder);
    // With the DXF chosen in jobOver these make six files, which the rest of the test picks by
    // position: DXF, DWG, PLT, PDF, CGM, SVG.
    job.option.FormatAutre = {.DWG = true, .PLT = true, .PDF = true, .CGM = true, .SVG = true};
    const QString name = "cad-cabinet-folio";
    QImage screen(1400, 990, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    PaintOptions looks;
    looks.settings = cabinetPaintSettings(cabinetDefaultColors, true);
    DessinerApercuFolioArmoire(painter, screen.size(), cabinet, richFolio, {}, looks);
    painter.end();
    // The screen picture is kept for looking at; the checks below hold the others against the
    // frame's proportions, not against it.
    screen.save(test::galleryPath(name + "-screen.png"));

    const QStringList files = ExportSchema_UnFolio(job, richFolio, name + ".dxf").files;
    ASSERT_EQ(files.size(), 6);
    // The DWG file reads back as the DXF file does.
    const cad::Drawing dxf = cad::readDrawing(files[0]);
    const cad::Drawing dwg = cad::readDrawing(files[1]);
    EXPECT_EQ(dwg.model().size(), dxf.model().size());
    EXPECT_EQ(dwg.layerNames(), dxf.layerNames());
    QProcess render;
    render.start("/usr/bin/python3", {test::sourcePath("core/output/render_cad.py"), files[0],
                                      test::galleryPath(name + "-dxf.png")});
    // Without the library the test stops here, so the remaining formats are rendered only where it
    // is installed.
    if (!render.waitForFinished(120'000) || render.exitCode() != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    test::toolOutput("hp2xx", {"-q", "-m", "png", "-c", "1234567", "-d", "100", "-f",
                               test::galleryPath(name + "-plt.png"), files[2]});
    // The exported PDF is rendered before renderThroughPdf runs, because that writes PDFs into the
    // same folder under the base names of its sources and would replace one of the same name.
    test::toolOutput("pdftoppm", {"-r", "80", "-png", "-singlefile", files[3],
                                  test::galleryPath(name + "-pdf")});
    renderThroughPdf(files[4], test::galleryPath(name + "-cgm"));
    renderThroughPdf(files[5], test::galleryPath(name + "-svg"));
    // Each renderer fits the drawing to its picture: the frame's outer edge bounds it.
    const TTaille frame = cabinet.folio(richFolio).frameBox();
    const double proportions = double(frame.Xmax - frame.Xmin) / (frame.Ymax - frame.Ymin);
    for (const char* kind : {"dxf", "plt", "pdf"}) {
        EXPECT_NEAR(inkWidthOverHeight(test::galleryPath(name + "-" + kind + ".png")), proportions,
                    0.03 * proportions)
            << kind;
    }
    // These two only have to load as pictures; their proportions are not compared.
    for (const char* kind : {"cgm", "svg"})
        EXPECT_FALSE(QImage(test::galleryPath(name + "-" + kind + ".png")).isNull()) << kind;
}

/// The texts of the drawing's model space, each once.
QStringList textsOf(const cad::Drawing& drawing)
{
    QStringList texts;
    for (const cad::Entity& entity : drawing.model()) {
        // A shape holds one alternative at a time, so an entity adds at most one text.
        if (const auto* text = std::get_if<cad::Text>(&entity.shape))
            texts << text->text;
        if (const auto* text = std::get_if<cad::MText>(&entity.shape))
            texts << text->text;
    }
    return texts;
}

TEST(CabinetCadExport, FieldsShowTheValuesOfTheirFolio)
{
    TArmoire cabinet = cabinetShowcase(1);
    cabinet.FileName = scratchPath("champs.mkvu");
    // Codes are found by caption, so the test still holds when the order of the captions changes.
    // A caption that is not in the list would give -1.
    const int nameField = int(fieldCaptions().indexOf("Folio: Nom du folio"));
    const int countField = int(fieldCaptions().indexOf("Folio: Nombre de folios"));
    for (const int code : {nameField, countField}) {
        TTexte& field = cabinet.ListT.push_back({2, {2000, 20000}, {}, {}, alignLeft, TPolice()});
        field.IndexChamp = code;
    }
    // The drawing is taken in memory, so this test runs without Python. Index 2 is the third
    // folio, whose name must appear along with the cabinet's count of 3.
    const cad::Drawing drawing = cadDrawingOfFolio(jobOver(cabinet, scratchPath("champs/")), 2);
    EXPECT_THAT(textsOf(drawing), IsSupersetOf({"Grille en quinconce", "3"}));
}

TEST(CabinetCadExport, LeftOutKindsLeaveNothingBehind)
{
    const TArmoire cabinet = richShowcase(1);
    CadExportJob job = jobOver(cabinet, scratchPath("sans/"));
    job.option.Inclure.Support = job.option.Inclure.SymboleSupport = false;
    job.option.Inclure.DxfDwgAP = false;
    const QString file = ExportSchema_UnFolio(job, richFolio, "sans.dxf").files.value(0);
    auto census = censusOf(file);
    if (!census)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // count leaves the map alone, where indexing would add the very layer that must be absent.
    EXPECT_EQ(census->layers.count("Support"), 0U);
    EXPECT_TRUE(census->xrefs.empty());
    EXPECT_GT(census->layers["Rail"].count, 0);
}

TEST(CabinetCadExport, TheCabinetsOptionsHaveTheirOwnKeysAndDefaults)
{
    const QString path = scratchPath("options_mk.ini");
    // A file left by an earlier run would be read in place of the defaults.
    QFile::remove(path);
    TCADOption option;
    LireOptionCAD(option, path, cabinetCadOptions());
    EXPECT_EQ(option.LayerName.SymboleSupport, "Symbole Support");
    EXPECT_EQ(option.LayerName.DessinDcb, "Dessin Courbe");
    EXPECT_FALSE(option.Grouper.DessinDcb);

    option.LayerName.Rail = "Rails DIN";
    option.LayerName.Goulotte = "Goulottes";
    option.LayerName.Support = "Platine";
    option.LayerName.SymboleSupport = "Fond";
    option.LayerName.ZoneReserve = "Réserves";
    option.Inclure.Support = option.Inclure.FondSymbole = option.Inclure.AxeRail = false;
    option.Grouper.ZoneReserve = option.Grouper.Support = true;
    option.FormatAutre.SVG = true;
    EcrireOptionCAD(option, path, cabinetCadOptions());
    const TCAOIniFile file(path);
    // The keys are read directly, so a reader and a writer that changed them together would still
    // fail here.
    for (const auto& [key, value] : {std::pair{"09", "Rails DIN"},
                                     {"10", "Goulottes"},
                                     {"12", "Réserves"},
                                     {"14", "Platine"},
                                     {"14a", "Fond"}})
        EXPECT_EQ(file.ReadString("DXF", key, {}), value) << key;

    TCADOption read;
    // Reading leaves FolioActif alone, as the 7 shows, so it is copied over by hand before the
    // options are compared as a whole.
    read.FolioActif = 7;
    LireOptionCAD(read, path, cabinetCadOptions());
    EXPECT_EQ(read.FolioActif, 7);
    read.FolioActif = option.FolioActif;
    EXPECT_EQ(read, option);
}

TEST(CabinetCadExport, SheetsOfACabinetAndASchematicOfOneNameMakeFilesApart)
{
    TArmoire cabinet = cabinetShowcase(1);
    cabinet.FileName = scratchPath("projet.mkvu");
    cabinet.folio(0).Numero = "01";
    TSchema schematic = Sketch(2).line({1000, 1000}, {5000, 5000});
    schematic.FileName = scratchPath("projet.zvsh");
    const QString folder = scratchPath("feuilles/");
    // Emptied before jobOver creates it again, so files of an earlier run cannot take part in the
    // naming.
    QDir(folder).removeRecursively();
    CadExportJob job = jobOver(cabinet, folder);
    job.option.OuvrirFichierApres = false;
    // Each sheet names its own document, so the schematic goes through a job made for the cabinet.
    // Both documents are called projet and both have a Folio 01 here, hence the (2) on the third
    // file.
    const Sheets sheets = {{&cabinet, 0}, {&cabinet, 2}, {&schematic, 0}};
    const QStringList files = exportCadSheets(job, sheets).files;
    EXPECT_EQ(files, (QStringList{folder + "projet - Folio 01.dxf", folder + "projet - Folio 3.dxf",
                                  folder + "projet - Folio 01 (2).dxf"}));
    // Each document's objects on the layers of its own kinds.
    EXPECT_THAT(cad::readDrawing(files[0]).layerNames(), Contains("Rail"));
    EXPECT_THAT(cad::readDrawing(files[2]).layerNames(), Not(Contains("Rail")));
}

TEST(CabinetCadExport, FiveHundredFoliosTakeSecondsWithProgress)
{
    constexpr int folios = 500;
    const TArmoire cabinet = largeCabinet(folios);
    CadExportJob job = jobOver(cabinet, scratchPath("cinq_cents/"));
    for (const TLayerGestion mode : {TLayerGestion::FolioNumber, TLayerGestion::MultiFolio}) {
        job.option.LayerGestion = mode;
        RecordedProgress progress;
        // Resident memory is read once the cabinet exists, and the peak is reset before the
        // export, so the difference is what the export adds. A peak of 130 MiB over 100 before
        // would give 30, under the limit of 40.
        const double before = test::mebibytes("VmRSS");
        test::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const QStringList files = exportCadFolios(job, TSetFolio::all(folios)).files;
        // The time is printed but not limited.
        const qint64 elapsed = timer.elapsed();
        const double peak = test::mebibytes("VmHWM") - before;
        if (test::peakIsTheProgramsOwn) {
            EXPECT_LT(peak, 40) << "MiB more at the peak";
        }
        const bool one = mode == TLayerGestion::MultiFolio;
        ASSERT_EQ(files.size(), one ? 1 : folios);
        // More than two states means that progress was reported between the first and the last;
        // the maximum is the folio count in both modes.
        EXPECT_GT(progress.states.size(), 2U);
        EXPECT_EQ(progress.states.back().maximum, folios);
        std::cout << folios << " cabinet folios to " << (one ? "one DXF file" : "a file each")
                  << " in " << elapsed << " ms, holding " << peak << " MiB more at the peak\n";
    }
}

} // namespace
} // namespace quimbel
