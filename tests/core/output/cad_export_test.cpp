/*
 * Exports schematics to CAD files and checks the drawings, the files on disk and the report in the
 * journal. Some tests stay in memory and count the entities, layers and colours that
 * cadDrawingOfFolio returns; others write files through ExportSchema_UnFolio,
 * ExportSchema_MultiFolio or exportCadFolios, then read them back or hand them to Python scripts
 * and other tools. A job points to its schematic, which must outlive it, so an edit of the
 * schematic shows in the job's next export. The journal is one shared object, so a test that must
 * see just its own lines empties it first.
 */
#include "core/output/cad/cad_export_job.h"

#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/dxf/dxf_reader.h"
#include "core/formats/cad/flat/flattener.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/style_text.h"
#include "core/model/cable/cable_definition.h"
#include "core/model/drawing/arc.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/folio/cad_background.h"
#include "core/model/picture/background_image.h"
#include "core/model/text/text.h"
#include "core/model/text/text_zone.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad_export_fixtures.h"
#include "core/render/folio/folio_preview.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/picture_ink.h"
#include "support/foundation/process_memory.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTextDocument>

#include <gmock/gmock.h>

#include <map>

namespace quimbel {
namespace {

using test::galleryPath;
using test::jobOver;
using test::scratchPath;
using test::shapesOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What a script of this folder prints, or nothing when python3 or ezdxf is missing.
std::optional<QString> pythonOutput(const QString& script, const QStringList& arguments)
{
    // Both modules are probed in one go, as one script audits and another draws. A Python that
    // cannot be started makes waitForFinished return false, and a missing module gives a non-zero
    // exit code; either way the caller gets nothing and can skip.
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "import ezdxf, matplotlib"});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        return std::nullopt;
    QProcess process;
    process.start(python, QStringList{test::sourcePath("core/output/" + script)} + arguments);
    // Five minutes instead of Qt's default of thirty seconds, as an audit may be given many files
    // in one call.
    EXPECT_TRUE(process.waitForFinished(300'000));
    // A script that fails still returns a value: its error text is joined to the output, so a
    // caller that counts the lines fails and prints the reason.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Where the folio shows its background, in model units. The file is loaded again from the folio's
// record, so the result does not depend on an export having run.
QRectF cadBackgroundPlace(const TFolio& folio)
{
    return loadCadBackground(folio.DxfDwgAP.localPath())->placeOn(folio);
}

/// How many entities of each type, by layer.
std::map<std::pair<QString, size_t>, int> censusOf(const cad::Drawing& drawing)
{
    // The second half of the key is the index of the shape's type in the variant. Geometry and
    // colour are left out, so two drawings have equal censuses when they hold the same number of
    // entities of each type on each layer, even if coordinates were rounded on the way.
    std::map<std::pair<QString, size_t>, int> census;
    for (const cad::Entity& entity : drawing.model())
        ++census[{entity.layer, entity.shape.index()}];
    return census;
}

/// Whether the entity shows on paper: inserts and attribute definitions do not.
bool isDrawn(const cad::Entity& entity)
{
    // An insert only places a block, whose entities colorsOn takes from the block itself; an
    // attribute definition is a template for a value. Counting either would add colours that no
    // stroke has.
    const auto* text = std::get_if<cad::Text>(&entity.shape);
    return !std::holds_alternative<cad::Insert>(entity.shape) &&
           !(text && text->role == cad::Text::Role::AttributeDefinition);
}

/// Of what is drawn on the layer, in model space or in blocks.
std::vector<cad::Color> colorsOn(const cad::Drawing& drawing, const QString& layer)
{
    // One colour for each entity, repeats included, so the size of the result is also a count of
    // entities. A block's entities are taken once, however many inserts place it, and grouping
    // objects into blocks does not hide them from this search.
    std::vector<cad::Color> colors;
    const auto take = [&](const std::vector<cad::Entity>& entities) {
        for (const cad::Entity& entity : entities) {
            if (entity.layer == layer && isDrawn(entity))
                colors.push_back(entity.color);
        }
    };
    take(drawing.model());
    for (const cad::Block& block : drawing.blocks)
        take(block.entities);
    return colors;
}

// Three folios pass through the six formats with each kind of object grouped into blocks. The DXF
// is then compared with the DWG made beside it, and its structure is audited by ezdxf, a reader
// independent of this program.
TEST(CadExport, EveryKindGoesToEveryFormatAndPassesTheAudit)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, galleryPath("cad/"));
    // A layer for each kind of object is what lets the audit below tell by layer names which kinds
    // reached the file.
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.CompositionNom = TCompositionNom::NumberAndName;
    job.option.Grouper = {true, true, true, true, true, true, true, true, true, true, true};
    job.option.FormatAutre = {.DWG = true, .PLT = true, .PDF = true, .CGM = true, .SVG = true};
    const CadExportOutcome outcome = exportCadFolios(job, schema.folios().SetFolioTous());
    // Three folios times six formats: DXF, which jobOver turns on, and the five of the line above.
    // The DWG files are counted in, so this test needs the converter.
    ASSERT_EQ(outcome.files.size(), 18);
    for (const QString& file : outcome.files)
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    EXPECT_THAT(outcome.files, Contains(galleryPath("cad/03 - Bornier.dxf")));

    const QStringList dxf = outcome.files.filter(".dxf");
    // The DWG has the same name but for its extension. The census is compared rather than the
    // coordinates, so the test asks that no entity is lost, added or moved to another layer.
    for (const QString& file : dxf) {
        const cad::Drawing back = cad::readDrawing(file);
        const cad::Drawing dwg = cad::readDrawing(SansExtension(file) + ".dwg");
        EXPECT_EQ(censusOf(dwg), censusOf(back)) << file.toStdString();
    }
    const auto audit = pythonOutput("audit_cad.py", dxf);
    if (!audit)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = audit->split('\n', Qt::SkipEmptyParts);
    // The script prints a line for each file, in the order given. An additional line, such as an
    // error message, fails here, before the lines are taken by index.
    ASSERT_EQ(lines.size(), 3) << audit->toStdString();
    // AC1032 is the mark of DxfVersion::R2018, as the table of the next test shows. No version is
    // chosen in this test, so this is the default.
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("AC1032 "));
    // The layers are listed between spaces and parted by bars. The space before Arc shows that it
    // is the first layer, and the one after Texte that it is the last; in between, the two checks
    // leave room for further names.
    EXPECT_THAT(lines[0].toStdString(), HasSubstr(" Arc|Broche|Cadre repère|Cartouche|Champ|"));
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("|Renvoi de folio|Symbole|Texte "));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("|Réf. croisée|Symbole|Zone de texte "));
    EXPECT_THAT(lines[0].toStdString(), Not(HasSubstr("Image d'arrière-plan")));
    EXPECT_THAT(lines[2].toStdString(), HasSubstr(" Bornier|"));
    EXPECT_THAT(lines[2].toStdString(), HasSubstr("|Image|"));
    // The strip's folio holds one-line texts only: its terminals', its title block's.
    EXPECT_THAT(lines[0].toStdString(), Not(HasSubstr("mtexts=0")));
    EXPECT_THAT(lines[1].toStdString(), Not(HasSubstr("mtexts=0")));
    // The negated checks ask for at least one of the thing counted without fixing how many, so a
    // change to the sample schematic does not break them.
    for (const QString& line : lines) {
        EXPECT_THAT(line.toStdString(), Not(HasSubstr("accented=0"))) << "title block texts";
        EXPECT_THAT(line.toStdString(), Not(HasSubstr("inserts=0")));
        EXPECT_THAT(line.toStdString(), HasSubstr("readable=True"));
        EXPECT_THAT(line.toStdString(), Not(HasSubstr("attdefs=0")));
        EXPECT_THAT(line.toStdString(), HasSubstr("distinct=True"));
    }
}

/// The version that a DXF file declares, text or binary.
QByteArray declaredVersion(const QString& path)
{
    // The search for the mark starts at the header variable, since the same letters could stand
    // elsewhere. It works for both forms because a binary DXF also keeps its strings as plain
    // characters. If the variable is missing, the start is -1, which Qt takes as the last byte, so
    // nothing is found and the result is empty.
    const QByteArray bytes = readFile(path);
    const qsizetype at = bytes.indexOf("AC10", bytes.indexOf("$ACADVER"));
    return at < 0 ? QByteArray() : bytes.mid(at, 6);
}

// Seven versions in two forms make fourteen files. They are written first and audited in one call,
// which starts Python once instead of fourteen times.
TEST(CadExport, EachDxfVersionPassesTheAuditInBothForms)
{
    // With the codes of multi-line texts: underlined, barred, and parted by a mark.
    TSchema schema = everyKindSchematic();
    TPolice underlined;
    underlined.Style = fsUnderline;
    schema.ListN.push_back(TNumero({12000, 12000}, 0, "Lp", TSens::haut, underlined));
    schema.ListT.push_back(TTexte(0, {12000, 13000}, "#m<E>2", {}, alignCentre, underlined));
    schema.ListS[0].LBr[0].Genre = TGenreBroche::negat;
    schema.ListS[0].LBr[0].Nom = "RST";
    CadExportJob job = jobOver(schema, galleryPath("cad/"));
    // The file of several folios is written a folio at a time, and each brings its blocks.
    job.option.Grouper.Symbole = job.option.Grouper.Cartouche = true;
    const char* names[] = {"AC1014", "AC1015", "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"};
    QStringList files;
    // The loop walks the enumeration by number, so the versions from R14 to R2018 must be
    // consecutive and in the order of the names above. R14 gives index 0 and so AC1014; R2018
    // gives index 6 and so AC1032.
    for (int version = int(cad::DxfVersion::R14); version <= int(cad::DxfVersion::R2018);
         ++version) {
        for (const bool binary : {false, true}) {
            job.option.DWGVersion = cad::DxfVersion(version);
            // The form goes into the file's name as well, or the binary file would replace the
            // text file of the same version before the audit sees it.
            job.option.FormatDXF.Binaire = binary;
            // The file of several folios has the chosen version too.
            const QString name = QString("versions-%1%2.dxf").arg(version).arg(binary ? "b" : "");
            const QString file = ExportSchema_MultiFolio(job, {0, 1, 2}, name).files.at(0);
            EXPECT_EQ(declaredVersion(file), names[version - int(cad::DxfVersion::R14)])
                << file.toStdString();
            files << file;
        }
    }
    const auto audit = pythonOutput("audit_cad.py", files);
    if (!audit)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = audit->split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), files.size()) << audit->toStdString();
    for (const QString& line : lines) {
        // The layers are one for each folio, by its number, as no other way of layering was
        // chosen, and Defpoints. With the space before and the next field after them, no further
        // layer can slip in unnoticed.
        EXPECT_THAT(line.toStdString(), HasSubstr(" 01|02|03|Defpoints accented="));
        EXPECT_THAT(line.toStdString(), Not(HasSubstr("inserts=0")));
        EXPECT_THAT(line.toStdString(), HasSubstr("readable=True"));
    }
}

/// The point that a text DXF file's header gives for `variable`.
QPointF headerPoint(const QString& path, const QByteArray& variable)
{
    // A text DXF alternates group codes and values, one to a line. With $EXTMIN at line i, i + 1
    // holds the code 10, i + 2 the x, i + 3 the code 20 and i + 4 the y. Lines are trimmed because
    // codes may be padded and the line ends may carry a carriage return. A variable that is not
    // found gives the point (0, 0).
    const QList<QByteArray> lines = readFile(path).split('\n');
    for (qsizetype i = 0; i + 4 < lines.size(); ++i) {
        if (lines[i].trimmed() == variable)
            return {lines[i + 2].trimmed().toDouble(), lines[i + 4].trimmed().toDouble()};
    }
    return {};
}

// Writing folio by folio must give the same drawing as building it whole in memory, although the
// writer meets blocks and layers of later folios only as it goes.
TEST(CadExport, AFileOfSeveralFoliosHoldsTheirWholeDrawing)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.Grouper.Symbole = job.option.Grouper.Cartouche = true;
    const TSetFolio folios = TSetFolio::all(schema.folioCount());
    // The drawing in memory is encoded and read back too, so both sides have passed through a
    // writer and the reader. What these change in a drawing then cannot show up as a difference
    // between the two ways of exporting.
    const cad::Drawing whole =
        cad::readDxf(cad::encodeDrawing(cadDrawingOfFolios(job, folios), cad::Format::Dxf));
    const QString file = exportCadFolios(job, folios).files.at(0);
    const cad::Drawing written = cad::readDrawing(file);
    EXPECT_EQ(censusOf(written), censusOf(whole));
    EXPECT_EQ(written.blocks.size(), whole.blocks.size());
    EXPECT_EQ(written.layerNames(), whole.layerNames());
}

// The lines lie on the first and the last folio, far apart, with an empty folio between them.
// Extents taken from just one folio, or closed before the last was written, would miss one of the
// corners.
TEST(CadExport, TheHeaderOfAFileOfSeveralFoliosSpansThemAll)
{
    const TSchema schema =
        Sketch(3).on(0).line({1000, 1000}, {3000, 1000}).on(2).line({20000, 5000}, {30000, 9000});
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    const cad::Drawing whole = cadDrawingOfFolios(job, TSetFolio::all(3));
    const QRectF extents = cad::Flattener(whole).flatten(whole.layouts.front()).extents;
    const QString file = exportCadFolios(job, TSetFolio::all(3)).files.at(0);
    constexpr double printed = 1e-9;
    // The y axis of a drawing points up, while QRectF calls its smallest y the top. So topLeft
    // holds both minima, as $EXTMIN wants, and bottomRight both maxima.
    for (const auto& [variable, corner] :
         {std::pair{"$EXTMIN", extents.topLeft()}, std::pair{"$EXTMAX", extents.bottomRight()}}) {
        const QPointF point = headerPoint(file, variable);
        EXPECT_NEAR(point.x(), corner.x(), printed) << variable;
        EXPECT_NEAR(point.y(), corner.y(), printed) << variable;
    }
}

/// Width over height of what is drawn on a white picture.
double inkProportions(const QString& picture)
{
    // A picture without ink gives 0 instead of a division by zero; no frame has such proportions,
    // so the caller's comparison fails.
    const QRect ink = test::inkBox(QImage(picture));
    return ink.isEmpty() ? 0 : double(ink.width()) / ink.height();
}

// Each folio is painted as on screen and drawn from its exported files by outside programs. The
// pictures go to the gallery to be compared by eye; the test itself checks the proportions of two
// of them and that a third can be loaded.
TEST(CadExport, TheFilesLookLikeTheScreen)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, scratchPath("pictures/"));
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.FormatAutre = {.PLT = true, .CGM = true, .SVG = true};
    for (const int folio : {0, 1, 2}) {
        const QString name = QString("cad-folio-%1").arg(folio + 1);
        // The screen's picture beside the files', to compare them.
        QImage screen(1400, 990, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before anything is painted on it.
        screen.fill(Qt::white);
        QPainter painter(&screen);
        paintFolioPreview(painter, screen.rect(), schema, folio);
        // The painter must let go of the picture before it is saved.
        painter.end();
        screen.save(galleryPath(name + "-screen.png"));
        // The files are taken by position below: DXF first, then PLT, then CGM. Turning on another
        // format for this job can shift these indices.
        const QStringList files = ExportSchema_UnFolio(job, folio, name + ".dxf").files;
        if (!pythonOutput("render_cad.py", {files[0], galleryPath(name + "-dxf.png")}))
            GTEST_SKIP() << "python3-ezdxf is not installed";
        test::toolOutput("hp2xx", {"-q", "-m", "png", "-c", "1234567", "-d", "100", "-f",
                                   galleryPath(name + "-plt.png"), files[1]});
        // LibreOffice's pictures show only part of a page: its PDF shows the whole.
        test::toolOutput(
            "soffice", {"--headless", "--convert-to", "pdf", "--outdir", scratchPath(), files[2]});
        // LibreOffice names its PDF after the CGM file, hence the path read here. With
        // -singlefile, pdftoppm adds no page number but appends .png itself, so the target is
        // given without an extension.
        test::toolOutput("pdftoppm", {"-r", "80", "-png", "-singlefile", scratchPath(name + ".pdf"),
                                      galleryPath(name + "-cgm")});
        // The CGM picture shows a whole page with its margins, so the ink proportions below are
        // not asked of it.
        EXPECT_FALSE(QImage(galleryPath(name + "-cgm.png")).isNull());
        // The renderers fit the drawing to their picture: the frame's outer edge bounds it.
        constexpr double tolerance = 0.02;
        // The frame is the outermost thing drawn, so width over height of the ink should match the
        // frame's. The tolerance is relative: for proportions of 1.4 the picture may be off by
        // 0.028.
        const TTaille frame = schema.folio(folio).frameBox();
        const double proportions = double(frame.Xmax - frame.Xmin) / (frame.Ymax - frame.Ymin);
        for (const char* kind : {"dxf", "plt"}) {
            EXPECT_NEAR(inkProportions(galleryPath(name + "-" + kind + ".png")), proportions,
                        tolerance * proportions)
                << kind;
        }
    }
}

/// Arcs, sectors, circles, ellipses and rounded rectangles, plain and dashed, the cable
/// definitions that are drawn with them, and a symbol's closed zone and pins' end squares.
TSchema curvedSchematic()
{
    // The shapes are laid out in rows that do not overlap: the symbol's parts around y 3000, the
    // two rows of plain shapes from 6000 and 9000, and the cables from 13000 down. A fault can
    // thus be found by eye in the gallery pictures.
    Sketch sketch(1);
    TSymbole symbol;
    symbol.LAr.push_back(TArc({3000, 3000}, 1000, 0, 135, 40));
    symbol.LAr.push_back(TArc({6000, 3000}, 1000, 45, 270, 40, TArcStyle::asPlein));
    // Here the second angle is smaller than the first, so a conversion that simply subtracts them
    // gets a negative sweep.
    symbol.LAr.push_back(TArc({9000, 3000}, 1000, 90, 0, 40, TArcStyle::asCross));
    TArc dashed({12000, 3000}, 1000, 200, 340, 40);
    dashed.Trait.Style = TStyloStyle::pPoint2;
    symbol.LAr.push_back(dashed);
    TZoneDessin zone;
    // Four corners, none repeated at the end: closing the outline is left to the export. The left
    // side is slanted, so the zone is not a plain rectangle.
    zone.LPt = {{15000, 2000}, {18000, 2000}, {18000, 4000}, {16000, 4000}};
    zone.Trait = {clBlue, false, TStyloStyle::pPoint1, 40};
    zone.Interieur = {TBrushStyle::bsCross, clRed};
    symbol.LZo.push_back(zone);
    symbol.Divers.Taille = 8;
    symbol.LBr = {samplePin("1", {20000, 2000}, TSens::haut),
                  samplePin("2", {20000, 4000}, TSens::bas)};
    sketch.add(symbol);
    using enum TDessinSansTexte;
    // The same three shapes twice: with a solid border and ruled inside at 6000, with a dotted
    // border and no fill at 9000. The second shape is 300 high against the 2000 of the third, so
    // rounded corners are tried on a very flat box as well.
    for (const TPenStyle border : {TPenStyle::psSolid, TPenStyle::psDot}) {
        const int y = border == TPenStyle::psSolid ? 6000 : 9000;
        TTraitStyle looks{.ColorT = clBlue, .Width = 40, .StyleR = border};
        looks.BrushInt =
            border == TPenStyle::psSolid ? TBrushStyle::bsBDiagonal : TBrushStyle::bsClear;
        sketch.add(TDessinDsT(0, dst_cerc, {2000, y}, {4000, y + 2000}, looks))
            .add(TDessinDsT(0, dst_recA, {5000, y}, {9000, y + 300}, looks))
            .add(TDessinDsT(0, dst_recA, {10000, y}, {14000, y + 2000}, looks));
    }
    const TTypeDefCable kinds[] = {TTypeDefCable::tdc_simple, TTypeDefCable::tdc_simple_rectangle,
                                   TTypeDefCable::tdc_blinde_Ellipse_Trait,
                                   TTypeDefCable::tdc_blinde_Rectangle, TTypeDefCable::tdc_AvecES};
    // Five cables, 1500 apart. The names come from an integer division: 13000, 14500, 16000, 17500
    // and 19000 give W13, W14, W16, W17 and W19. They stay distinct because the step is more than
    // 1000.
    int y = 13000;
    for (const TTypeDefCable kind : kinds) {
        sketch.cable("W" + QString::number(y / 1000), {4000, y}, {14000, y});
        // The definition just added is the last of the list, so its type has to be set before the
        // next cable is drawn.
        sketch->ListDCa.back().TypeDefCable = kind;
        y += 1500;
    }
    return sketch;
}

// Curves are the shapes that a format may well store in another way, so they are exported in both
// qualities, read back, compared with their DWG, audited, and drawn beside the screen's picture.
TEST(CadExport, CurvedOutlinesPassTheAuditAndTheRoundTripAndLookLikeTheScreen)
{
    const TSchema schema = curvedSchematic();
    QImage screen(1190, 842, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    paintFolioPreview(painter, screen.rect(), schema, 0);
    painter.end();
    screen.save(galleryPath("cad-curves-screen.png"));

    CadExportJob job = jobOver(schema, galleryPath("cad/"));
    job.option.FormatAutre.DWG = true;
    QStringList files;
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        job.option.Qualite = quality;
        const QString name =
            quality == TQualite::qFilaire ? "curves-wire-frame" : "curves-improved";
        const QString file = ExportSchema_UnFolio(job, 0, name + ".dxf").files.at(0);
        const cad::Drawing back = cad::readDrawing(file);
        const QString dwg = SansExtension(file) + ".dwg";
        // Unlike the test of all formats, this one does not demand the DWG converter: the
        // comparison is made when the file is there.
        if (QFileInfo::exists(dwg)) {
            EXPECT_EQ(censusOf(cad::readDrawing(dwg)), censusOf(back)) << name.toStdString();
        }
        files << file;
        if (!pythonOutput("render_cad.py", {file, galleryPath("cad-" + name + "-dxf.png")}))
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    // Python answered for the drawings above, or the test would have been skipped there, so having
    // no audit now is a failure.
    const auto audit = pythonOutput("audit_cad.py", files);
    ASSERT_TRUE(audit);
    EXPECT_EQ(audit->split('\n', Qt::SkipEmptyParts).size(), 2) << audit->toStdString();
}

// The second folio alone is made A3, so a page sized after the first folio would be noticed.
TEST(CadExport, APdfPageHasTheSizeOfItsFolio)
{
    TSchema schema = Sketch(2).line({1000, 1000}, {5000, 5000});
    schema.folio(1).AffecterDimPage({.X = 42000, .Y = 29700});
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.FormatAutre.PDF = true;
    const QStringList files = ExportSchema_UnFolio(job, 1, "a3.dxf").files;
    ASSERT_THAT(files, ElementsAre(scratchPath("a3.dxf"), scratchPath("a3.pdf")));
    // A model unit is a hundredth of a millimetre: 42000 by 29700 is 420 by 297 mm. At 72 points
    // to 25.4 mm this gives 1190.55 by 841.89 points, which pdfinfo's output shows rounded.
    EXPECT_THAT(test::toolOutput("pdfinfo", {files[1]}), HasSubstr("1191 x 842 pts"));
}

// The given name ends in .dxf even when no DXF is wanted; the other formats replace that
// extension. Both the returned list and the disk are checked, as a DXF written just on the way to
// another format must not be left behind.
TEST(CadExport, WithoutDxfOnlyTheOtherFormatsAreWritten)
{
    const TSchema schema = Sketch(1).line({1000, 1000}, {5000, 5000});
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.FormatDXF.Inclure = false;
    job.option.FormatAutre.SVG = true;
    EXPECT_THAT(ExportSchema_UnFolio(job, 0, "seul.dxf").files,
                ElementsAre(scratchPath("seul.svg")));
    EXPECT_FALSE(QFileInfo::exists(scratchPath("seul.dxf")));
}

TEST(CadExport, AFileThatCannotBeWrittenIsAnError)
{
    const TSchema schema = Sketch(1).line({1000, 1000}, {5000, 5000});
    // A plain file takes the name that the target folder needs. The mkpath in jobOver reports its
    // failure by its return value alone, so the job is still made and it is the export that meets
    // the obstacle.
    writeFileAtomically(scratchPath("occupied"), "not a folder");
    const CadExportJob job = jobOver(schema, scratchPath("occupied/"));
    EXPECT_THROW(ExportSchema_UnFolio(job, 0, "folio.dxf"), Error);
    EXPECT_THROW(ExportSchema_MultiFolio(job, {0}, "folios.dxf"), Error);
}

// Two folios share the number 1/2, and the third is called ../a. The slash must not create a
// folder, the dots must not lead out of the target folder, and the equal numbers must not make one
// file overwrite the other.
TEST(CadExport, FileNamesAreSafeAndNeverTheSame)
{
    TSchema schema = Sketch(3);
    for (int folio = 0; folio < 3; ++folio)
        schema.folio(folio).Numero = folio == 2 ? "../a" : "1/2";
    CadExportJob job = jobOver(schema, scratchPath("out/"));
    job.option.CompositionNom = TCompositionNom::Number;
    const QStringList files = exportCadFolios(job, TSetFolio::all(3)).files;
    ASSERT_EQ(files.size(), 3);
    // A set drops duplicates, so three entries left means three different paths.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 3);
    for (const QString& file : files) {
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(scratchPath("out")).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
}

// A vector picture is turned into a PNG in the target folder. Both sources are called plan.svg, so
// a PNG named after the file alone would be written twice and both places would show the second
// picture.
TEST(CadExport, VectorPicturesOfOneNameInTwoFoldersMakeTwoFiles)
{
    TSchema schema = Sketch(1);
    for (const QString folder : {"a", "b"}) {
        QDir().mkpath(scratchPath(folder));
        const QString colour = folder == "a" ? "red" : "blue";
        // The picture is one colour from edge to edge, so the pixel at its centre tells from which
        // folder it came, whatever size the PNG is given.
        writeFileAtomically(scratchPath(folder + "/plan.svg"),
                            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                            "<rect width='20' height='10' fill='" +
                                colour.toUtf8() + "'/></svg>");
        schema.ListLo.push_back({2000, 1000, scratchPath(folder + "/plan.svg"), 0}).Pos = {
            folder == "a" ? 2000 : 6000, 4000};
    }
    const CadExportJob job = jobOver(schema, scratchPath("pictures/"));
    ExportSchema_UnFolio(job, 0, "folio.dxf");
    // The pattern asks for the underscore, so it finds the converted pictures, whose names carry
    // something more than the source's.
    const QStringList made = QDir(scratchPath("pictures")).entryList({"plan_*.png"});
    ASSERT_EQ(made.size(), 2) << made.join(' ').toStdString();
    const QImage first(scratchPath("pictures/" + made[0]));
    const QImage second(scratchPath("pictures/" + made[1]));
    EXPECT_NE(first.pixelColor(first.rect().center()), second.pixelColor(second.rect().center()));
}

// Two files called logo.png, one red and one blue, are copied to the target folder. Each link must
// lead to the copy of its own source, which the colour of a pixel shows.
TEST(CadExport, RasterPicturesOfOneNameInTwoFoldersAreCopiedApartAndLinkedToTheirCopy)
{
    TSchema schema = Sketch(1);
    for (const QString folder : {"a", "b"}) {
        QDir().mkpath(scratchPath(folder));
        QImage pixels(4, 4, QImage::Format_RGB32);
        pixels.fill(folder == "a" ? Qt::red : Qt::blue);
        ASSERT_TRUE(pixels.save(scratchPath(folder + "/logo.png")));
        schema.ListLo.push_back({2000, 1000, scratchPath(folder + "/logo.png"), 0}).Pos = {
            folder == "a" ? 2000 : 6000, 4000};
    }
    const QString target = scratchPath("copies/");
    CadExportJob job = jobOver(schema, target);
    job.option.Image.CopierFichier = true;
    // Both modes write to the same folder, so the second round finds the copies of the first
    // already there. The count must stay at two: an export that took its own earlier copies for
    // strangers would add new names each time.
    for (const auto mode : {TCADOption::TLien::NomSeul, TCADOption::TLien::DossierCible}) {
        job.option.Image.ModeGestionLien = mode;
        ExportSchema_UnFolio(job, 0, "folio.dxf");
        EXPECT_EQ(QDir(target).entryList({"logo*.png"}).size(), 2);
        const auto images = shapesOf<cad::Image>(cadDrawingOfFolio(job, 0));
        ASSERT_EQ(images.size(), 2U);
        // The first keeps its name, so that earlier exports keep theirs.
        EXPECT_EQ(fileNameOf(images[0].link), "logo.png");
        for (const cad::Image& image : images) {
            // With NomSeul the link may be a bare name, so the copy is looked up by that name in
            // the target folder. This works for both modes.
            const QImage copy(target + fileNameOf(image.link));
            const QImage source(image.source);
            ASSERT_FALSE(copy.isNull()) << image.link.toStdString();
            EXPECT_EQ(copy.pixelColor(0, 0), source.pixelColor(0, 0)) << image.link.toStdString();
            // In this mode the link carries the folder too, and it must be the target's, not that
            // of the source.
            if (mode == TCADOption::TLien::DossierCible) {
                EXPECT_EQ(QFileInfo(image.link).absolutePath(), QDir(target).absolutePath());
            }
        }
    }
}

TEST(CadExport, TextsKeepTheirCharactersAndPlace)
{
    // The text is made of characters that DXF uses as codes: %%d stands for a degree sign, \P for
    // a new paragraph, and braces group formatting. They must come back as typed. The accent and
    // the Greek letter test the encoding as well.
    const QString shown = "Départ 50%%d \\P {x} Ω";
    const TSchema schema = Sketch(1).text(shown, {4000, 3000});
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    ExportSchema_UnFolio(job, 0, "texte.dxf");
    const auto texts = shapesOf<cad::Text>(cad::readDrawing(scratchPath("texte.dxf")));
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, shown);
    EXPECT_NEAR(texts[0].position.x(), 4.0, 0.01) << "model units over 1000";
    // The y axis is turned over, so 3000 down the folio becomes -3. The cell is 300 high, or 0.3
    // in the drawing, so a baseline inside it lies between -3 and -3.3.
    EXPECT_LT(texts[0].position.y(), -3.0) << "the baseline, below the top of the cell";
    EXPECT_GT(texts[0].position.y(), -3.3);
    // That makes 0.3 x 0.65 = 0.195.
    EXPECT_NEAR(texts[0].height, 0.3 * 0.65, 0.001) << "the cell height times the coefficient";
}

// The font is struck out as well as underlined. The strike-out is a line in each case, so a second
// line in the drawing can be put down to the underline.
TEST(CadExport, UnderlinesFollowTheOptionsAndAreLinesInDwg)
{
    TPolice font;
    font.Style = fsUnderline | fsStrikeOut;
    const TSchema schema = Sketch(1).add(TTexte(0, {2000, 2000}, "Souligné", {}, alignLeft, font));
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    struct Case {
        TTrait underline;
        bool dwg;
        bool coded;
        size_t lines; ///< The strike-out is always one.
    };
    // Without an underline there is the strike-out alone. As a control code the underline is part
    // of the text, so the count stays at one; as a line it makes two. The last row asks for the
    // code but also for DWG, where a free text gets the line instead and the journal says so.
    for (const Case& row :
         {Case{TTrait::Aucun, false, false, 1}, Case{TTrait::CodeDeControle, false, true, 1},
          Case{TTrait::Ligne, false, false, 2}, Case{TTrait::CodeDeControle, true, false, 2}}) {
        job.option.Texte.Souligne_TEXT = row.underline;
        job.option.FormatAutre.DWG = row.dwg;
        // Emptied for each row, so that the report read below belongs to this row's drawing.
        journal().EffacerTout();
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        const std::string report = journal().lines().join("").toStdString();
        if (row.dwg) {
            // The journal's lines are HTML, so the raw text is searched for the accent as an
            // entity.
            EXPECT_THAT(report, HasSubstr("Soulign&eacute; ( 01 - A1 )"))
                << "the text and its place";
            EXPECT_THAT(report, HasSubstr("Ch=-1")) << "and its description";
        } else
            EXPECT_THAT(report, Not(HasSubstr("Format DWG")));
        const auto texts = shapesOf<cad::Text>(drawing);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].underlined, row.coded) << int(row.underline) << row.dwg;
        EXPECT_EQ(shapesOf<cad::Line>(drawing).size(), row.lines) << int(row.underline) << row.dwg;
    }
}

// The counterpart of the test above, with the same options: a line of a text zone keeps its
// control code although a DWG is asked for. So no line is drawn in its place and the journal has
// nothing to report.
TEST(CadExport, AZoneLineKeepsItsUnderlineCodeInDwg)
{
    TZoneTexte zone(0);
    zone.Pos = {2000, 2000};
    zone.Police.Style = fsUnderline;
    zone.Line = {"Souligné"};
    const TSchema schema = Sketch(1).add(zone);
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Texte.Souligne_TEXT = TTrait::CodeDeControle;
    job.option.FormatAutre.DWG = true;
    journal().EffacerTout();
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    EXPECT_THAT(journal().lines().join("").toStdString(), Not(HasSubstr("Format DWG")));
    const auto texts = shapesOf<cad::Text>(drawing);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_TRUE(texts[0].underlined);
    EXPECT_TRUE(shapesOf<cad::Line>(drawing).empty());
}

// The coil is drawn twice, with its supply pin shown and hidden. Its pins draw the same number of
// entities each, so hiding one of the two must leave exactly half.
TEST(CadExport, HiddenSupplyPinsAreLeftOut)
{
    TSymbole coil = sampleCoil("KM1", {4000, 4000});
    coil.LBr[1].Genre = TGenreBroche::alim;
    // The lambda changes the coil that it captured, so each call sets the option anew and builds a
    // fresh schematic from it. Layers by kind set the pins' entities apart from the rest of the
    // symbol.
    const auto pinEntities = [&](bool shown) {
        coil.Divers.AfficherBrocheAlim = shown;
        const TSchema schema = Sketch(1).add(coil);
        CadExportJob job = jobOver(schema, scratchPath());
        job.option.LayerGestion = TLayerGestion::PerKind;
        return colorsOn(cadDrawingOfFolio(job, 0), "Broche").size();
    };
    const size_t both = pinEntities(true);
    const size_t one = pinEntities(false);
    // Were nothing drawn on the pins' layer, 0 = 2 x 0 would satisfy the last check.
    EXPECT_GT(one, 0U);
    EXPECT_EQ(both, 2 * one);
}

// The zone's middle line holds a mark that raises what follows. It is parted into M and a smaller
// 2, while the plain lines become a text each; the zone as a whole is not one multi-line text.
TEST(CadExport, EachLineOfAZoneIsItsOwnTextWithItsMarks)
{
    TZoneTexte zone(0);
    zone.Pos = {2000, 2000};
    zone.Line = {"Moteur", "#M<E>2", "Fin"};
    const TSchema schema = Sketch(1).add(zone);
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    const auto lines = shapesOf<cad::Text>(drawing);
    const auto marked = shapesOf<cad::MText>(drawing);
    // The plain lines and the marked one are of different types, so they are collected apart:
    // lines[1] is the zone's third line, not its second.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "Moteur");
    EXPECT_EQ(lines[1].text, "Fin");
    ASSERT_EQ(marked.size(), 2U) << "a marked line is two multi-line texts, as a free text is";
    EXPECT_EQ(marked[0].text, "M");
    EXPECT_EQ(marked[1].text, "2");
    EXPECT_NEAR(marked[1].height, 0.6 * marked[0].height, 1e-9) << "a superscript";
    EXPECT_GT(marked[1].position.x(), marked[0].position.x());
    EXPECT_EQ(marked[1].position.y(), marked[0].position.y()) << "both hang from one top line";
    // Further down the folio is a smaller y in the drawing, so the last line must lie below the
    // marked one.
    EXPECT_LT(lines[1].position.y(), marked[0].position.y());
}

TEST(CadExport, GroupedObjectsAreBlocksOfDistinctNames)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Grouper.Symbole = job.option.Grouper.Cartouche = true;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    QSet<QString> names;
    // CAD programs do not tell block names apart by case, so names that differ in case alone count
    // as one here.
    for (const cad::Block& block : drawing.blocks)
        names.insert(block.name.toCaseFolded());
    EXPECT_EQ(names.size(), qsizetype(drawing.blocks.size()));
    // A block without an insert would be invisible, and one placed twice would be doubled; here
    // each object has a block of its own, so the two counts agree.
    EXPECT_EQ(shapesOf<cad::Insert>(drawing).size(), drawing.blocks.size());
    EXPECT_EQ(drawing.blocks.size(), 7U) << "six symbols and the title block";

    // The slash is not allowed in a name and becomes an underscore. A/B would then be A_B, which
    // differs from the a_b already given only in case, so it gets a number. Symbole_1 was reserved
    // beforehand and is numbered too, whereas Symbole_2 is still free and is given as asked.
    BlockNames given;
    given.reserve("Symbole_1");
    EXPECT_EQ(given.next("a/b"), "a_b");
    EXPECT_EQ(given.next("A/B"), "A_B_1");
    EXPECT_EQ(given.next("Symbole_1"), "Symbole_1_1");
    EXPECT_EQ(given.next("Symbole_2"), "Symbole_2");
}

// A curve with two end points and two control points is a cubic Bézier, which a spline can hold
// exactly. Four control points and degree 3 need 4 + 3 + 1 = 8 knots.
TEST(CadExport, ACurveIsACubicSplineOfEightKnots)
{
    TDessinCourbe curve(0, {1000, 1000}, {4000, 1000});
    curve.Pc1 = {2000, 0};
    curve.Pc2 = {3000, 2000};
    const TSchema schema = Sketch(1).add(curve);
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    ExportSchema_UnFolio(job, 0, "courbe.dxf");
    const auto splines = shapesOf<cad::Spline>(cad::readDrawing(scratchPath("courbe.dxf")));
    ASSERT_EQ(splines.size(), 1U);
    EXPECT_EQ(splines[0].knots.size(), 8U);
    EXPECT_EQ(splines[0].controlPoints.size(), 4);
    // The ends go over unchanged but for the scale and the turned y axis: (1000, 1000) becomes (1,
    // -1) and (4000, 1000) becomes (4, -1).
    EXPECT_EQ(splines[0].controlPoints[0], QPointF(1, -1));
    EXPECT_EQ(splines[0].controlPoints[3], QPointF(4, -1));
}

TEST(CadExport, CustomDashesHaveTheirOwnColoursUnlessOneIsImposed)
{
    // As on screen, custom dashes take the wire's colour, and two-coloured ones their own two.
    TCaracFil custom{.Width = 40, .Color = clRed, .StyleL = TStyloStyle::pPointPerso};
    // The yellow here is a trap: in this style the dashes take the red of the wire, so yellow must
    // not reach the drawing. The second wire has the two-coloured style, where these two fields do
    // count.
    custom.CaracP = {.Largeur1 = 100, .Largeur2 = 300, .Color1 = clYellow, .Color2 = clYellow};
    TCaracFil twoColours = custom;
    twoColours.StyleL = TStyloStyle::pPointBiColor;
    twoColours.CaracP.Color1 = clRed;
    twoColours.CaracP.Color2 = clGreen;
    const TSchema schema = Sketch(1)
                               .wire({1000, 1000}, {9000, 1000}, custom)
                               .wire({1000, 3000}, {9000, 3000}, twoColours)
                               .text("Bleu", {1000, 5000});
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    const cad::Color red = cad::Color::of(0xFF0000), green = cad::Color::of(0x008000);

    const auto own = colorsOn(cadDrawingOfFolio(job, 0), "Conducteur");
    // A period is 100 + 300 = 400, so a wire of 8000 holds 20 of them. Both wires bring 20 red
    // dashes, 40 together, and the second brings 20 green ones.
    EXPECT_GE(std::ranges::count(own, red), 40);
    EXPECT_GE(std::ranges::count(own, green), 20);
    // Red and green together account for the whole layer, which leaves no room for a yellow dash.
    EXPECT_EQ(std::ranges::count(own, red) + std::ranges::count(own, green), qsizetype(own.size()));

    // False stands for not keeping the objects' own colours; blue then replaces them, for the text
    // as well as for both styles of dashes.
    job.option.Couleur = {false, clBlue};
    const cad::Drawing imposed = cadDrawingOfFolio(job, 0);
    const cad::Color blue = cad::Color::of(0x0000FF);
    EXPECT_THAT(colorsOn(imposed, "Conducteur"), testing::Each(blue));
    EXPECT_THAT(colorsOn(imposed, "Texte"), ElementsAre(blue));
}

// Three settings meet in the box of a cable definition: the imposed colour, the option for a white
// ground, and the quality. Each is changed in turn on the same job.
TEST(CadExport, PaperFillsKeepThePapersColourAndCableBoxesMayLoseThem)
{
    TSchema schema = Sketch(1).cable("W1", {4000, 4000}, {8000, 4000});
    schema.ListDCa.back().TypeDefCable = TTypeDefCable::tdc_simple_rectangle;
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.Couleur = {false, clBlue};
    const cad::Color white = cad::Color::of(0xFFFFFF), blue = cad::Color::of(0x0000FF);
    // Looks at the fills of model space alone, since the box's outline may have another colour
    // than its ground.
    const auto fillsOf = [](const cad::Drawing& drawing) {
        std::vector<cad::Color> colors;
        for (const cad::Entity& entity : drawing.model()) {
            if (std::holds_alternative<cad::Hatch>(entity.shape))
                colors.push_back(entity.color);
        }
        return colors;
    };
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    // Blue is imposed on the drawing, but a fill in the colour of the paper is exempt. In blue it
    // would cover the cable's text instead of just the wires.
    EXPECT_THAT(fillsOf(drawing), Contains(white)) << "the box hides the wires under it";
    EXPECT_THAT(colorsOn(drawing, "Câble ( définition )"), Contains(blue));
    job.option.Inclure.DefCableFondBlanc = false;
    EXPECT_THAT(fillsOf(cadDrawingOfFolio(job, 0)), Not(Contains(white)));
    // The white ground is asked for again, so that the missing fill is due to the wire-frame
    // quality and not to the option.
    job.option.Inclure.DefCableFondBlanc = true;
    job.option.Qualite = TQualite::qFilaire;
    EXPECT_THAT(fillsOf(cadDrawingOfFolio(job, 0)), testing::IsEmpty());
}

// A ruled brush must reach the file as one hatch with a pattern, which can still be edited, and
// not as the many separate lines that are painted on screen. Each brush is tried in memory, in a
// DXF and, for one of them, in a DWG.
TEST(CadExport, ARuledAreaIsOneHatchOfItsBrushsPattern)
{
    struct Case {
        TBrushStyle brush;
        std::vector<double> angles;
    };
    // The angles are those of the drawing, where y points up: a rule that falls to the right is at
    // -45 degrees and one that rises is at 45. The crossed brushes have two families of rules, in
    // the order that the hatch lists them.
    for (const Case& row :
         {Case{TBrushStyle::bsHorizontal, {0}}, Case{TBrushStyle::bsVertical, {90}},
          Case{TBrushStyle::bsFDiagonal, {-45}}, Case{TBrushStyle::bsBDiagonal, {45}},
          Case{TBrushStyle::bsCross, {0, 90}}, Case{TBrushStyle::bsDiagCross, {45, -45}}}) {
        TDessinDsT box(0, TDessinSansTexte::dst_rect, {2000, 2000}, {6000, 4000});
        box.Style.BrushInt = row.brush;
        box.Style.ColorInt = clRed;
        const TSchema schema = Sketch(1).add(box);
        CadExportJob job = jobOver(schema, scratchPath());
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        // A wire-frame drawing has no fills, ruled or solid: the rectangle is its outline.
        const cad::Drawing plain = cadDrawingOfFolio(job, 0);
        EXPECT_TRUE(shapesOf<cad::Hatch>(plain).empty());
        EXPECT_EQ(shapesOf<cad::Polyline>(plain).size(), 1U);
        job.option.Qualite = TQualite::qAmeliore;
        // One brush is enough for the DWG, as the conversion takes time; the cross has two
        // families, so a lost one would be noticed. Without the converter the list holds no DWG
        // and the block below is passed over.
        job.option.FormatAutre.DWG = row.brush == TBrushStyle::bsCross;
        const QStringList files = ExportSchema_UnFolio(job, 0, "hachure.dxf").files;
        const cad::Drawing back = cad::readDrawing(scratchPath("hachure.dxf"));
        if (files.contains(scratchPath("hachure.dwg"))) {
            const auto kept = shapesOf<cad::Hatch>(cad::readDrawing(scratchPath("hachure.dwg")));
            ASSERT_EQ(kept.size(), 1U);
            EXPECT_EQ(kept[0].lines.size(), 2U) << "a DWG file keeps the pattern";
        }
        const auto hatches = shapesOf<cad::Hatch>(back);
        ASSERT_EQ(hatches.size(), 1U);
        const cad::Hatch& hatch = hatches[0];
        EXPECT_EQ(hatch.patternName, cad::validName(TexteBrushStyle(row.brush)));
        ASSERT_EQ(hatch.lines.size(), row.angles.size());
        for (size_t i = 0; i < row.angles.size(); ++i) {
            EXPECT_NEAR(hatch.lines[i].angle, row.angles[i], 1e-9);
            // Two millimetres apart, as on paper.
            const QPointF offset = row.angles[i] == 0 ? QPointF(0, 0.2) : QPointF(0.2, 0);
            // The offset leads from one rule to the next: 0.2 in the drawing is 200 model units,
            // or 2 mm. It is taken along y for level rules and along x for the others. For the
            // slanted ones the distance square to the rules is therefore 0.2 x sin 45°, about
            // 0.14.
            EXPECT_NEAR(hatch.lines[i].offset.x(), offset.x(), 1e-9);
            EXPECT_NEAR(hatch.lines[i].offset.y(), offset.y(), 1e-9);
        }
        ASSERT_EQ(hatch.loops.size(), 1U);
        QPolygonF loop;
        for (const cad::Vertex& vertex : hatch.loops[0])
            loop << vertex.point;
        const QRectF area = loop.boundingRect();
        // The box from (2000, 2000) to (6000, 4000) has its y turned over and runs from -4 to -2.
        // QRectF calls the smaller value the top, hence top at -4.
        EXPECT_NEAR(area.left(), 2, 1e-6);
        EXPECT_NEAR(area.right(), 6, 1e-6);
        EXPECT_NEAR(area.top(), -4, 1e-6);
        EXPECT_NEAR(area.bottom(), -2, 1e-6);
        // The area is shrunk by 0.1 on each side, so a line that starts on the rectangle's outline
        // is accepted and a rule inside it is not.
        for (const cad::Line& line : shapesOf<cad::Line>(back)) {
            EXPECT_FALSE(area.adjusted(0.1, 0.1, -0.1, -0.1).contains(line.from))
                << "the screen's rules are not written as well";
        }
        const cad::Drawing drawn = cadDrawingOfFolio(job, 0);
        for (const cad::Entity& entity : drawn.model()) {
            if (std::holds_alternative<cad::Hatch>(entity.shape)) {
                EXPECT_EQ(entity.color, cad::Color::of(0xFF0000)) << "the colour of the rules";
            }
        }
    }
}

// The same folio is drawn in both qualities. jobOver leaves the quality at its default, which is
// the wire frame that this test is about.
TEST(CadExport, WireFrameHasNeitherWidthsNorFills)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::PerKind;
    // The better quality is set on a copy, so the job itself stays as it was for the plain
    // drawing. That the copy yields fills proves that the folio has some to lose; otherwise
    // finding none below would say nothing.
    const cad::Drawing improved = [&] {
        CadExportJob better = job;
        better.option.Qualite = TQualite::qAmeliore;
        return cadDrawingOfFolio(better, 0);
    }();
    EXPECT_FALSE(shapesOf<cad::Hatch>(improved).empty());
    const cad::Drawing plain = cadDrawingOfFolio(job, 0);
    EXPECT_TRUE(shapesOf<cad::Hatch>(plain).empty());
    for (const cad::Entity& entity : plain.model())
        EXPECT_EQ(entity.lineWeight, cad::weightByLayer);
    // But for the outline of a folio reference's dart, which keeps its width in either quality.
    for (const cad::Entity& entity : plain.model()) {
        const auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
        // Layers by kind make it possible to leave the references out by the name of their layer.
        if (polyline && entity.layer != job.option.LayerName.RenvoiF) {
            EXPECT_EQ(polyline->width, 0) << entity.layer.toStdString();
        }
    }
    // A filled and outlined area, such as a pin's end square, is one outline, not two.
    QSet<QString> outlines;
    // An outline's key is its layer and its corners in order. Polylines of fewer than three
    // vertices are passed over, as they enclose no area.
    for (const cad::Entity& entity : plain.model()) {
        const auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
        if (!polyline || polyline->vertices.size() < 3)
            continue;
        QPolygonF corners;
        for (const cad::Vertex& vertex : polyline->vertices)
            corners << vertex.point;
        // A polyline may be closed by repeating its first point or by other means. With the
        // repeated point dropped, both ways give the same key.
        if (corners.isClosed())
            corners.removeLast();
        QString key = entity.layer;
        // QString::arg prints six significant digits, so corners that differ by a rounding error
        // still match.
        for (const QPointF corner : corners)
            key += QString(" %1,%2").arg(corner.x()).arg(corner.y());
        EXPECT_FALSE(outlines.contains(key)) << "twice: " << key.toStdString();
        outlines.insert(key);
    }
}

// Folios 0 and 2 go to one file, and the one between is left out. A layer's name is the prefix
// Calque followed by the folio's name, in which the slash, not allowed there, becomes a hyphen.
TEST(CadExport, AMultiFolioFilePutsEachFolioOnItsLayer)
{
    TSchema schema = Sketch(3).on(0).line({0, 0}, {1000, 0}).on(2).line({0, 0}, {2000, 0});
    schema.folio(2).Nom = "Puissance/Commande";
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.MultiFolio.NomDuCalque = 10;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    const cad::Drawing drawing = cadDrawingOfFolios(job, {0, 2});
    std::vector<QString> layers;
    for (const cad::Entity& entity : drawing.model())
        layers.push_back(entity.layer);
    EXPECT_THAT(layers, ElementsAre("CalqueFolio 1", "CalquePuissance-Commande"));
}

TEST(CadExport, TheBackgroundImageIsAnImageOfItsOwnPlaceAndLayerWhenItHasAFile)
{
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    const QString file = scratchPath("background.png");
    ASSERT_TRUE(pixels.save(file));
    TSchema schema = Sketch(1);
    CadExportJob job = jobOver(schema, scratchPath("background/"));
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // A reference into the schematic that the job points to: the changes below take effect in the
    // next drawing without a new job.
    TImageAP& background = schema.NewImageAP;
    background = {};
    background.Visible = true;
    background.Left = 1000;
    background.Top = 2000;
    background.Width = 8000;
    background.Height = 4000;

    // Shown, but with no file: nothing to export and nothing to report.
    journal().EffacerTout();
    EXPECT_TRUE(cadDrawingOfFolio(job, 0).model().empty());
    EXPECT_THAT(journal().lines().join("").toStdString(), Not(HasSubstr("introuvable")));

    background.Fichier = file;
    // Naming the file is not enough for the rest of the test: the picture is loaded here, and a
    // failure to do so stops the test before its place is checked.
    ASSERT_TRUE(background.ChargerFichier(false));
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.model().size(), 1U);
    EXPECT_EQ(drawing.model().front().layer, "Image d'arrière-plan");
    const auto& image = std::get<cad::Image>(drawing.model().front().shape);
    // The corner is the lower left one: x is 1000 / 1000 = 1, and y is the top plus the height,
    // 2000 + 4000, turned over to -6. From there, across and up give the picture's width of 8 and
    // height of 4.
    EXPECT_EQ(image.corner, QPointF(1, -6));
    EXPECT_EQ(image.across, QPointF(8, 0));
    EXPECT_EQ(image.up, QPointF(0, 4));

    job.option.Inclure.ImageAP = false;
    EXPECT_TRUE(cadDrawingOfFolio(job, 0).model().empty());
}

// A DXF cannot be referred to as it is, so the export converts it to a DWG in the target folder
// and places it as an external block. Removing the option must remove the block as well.
TEST(CadExport, ADxfBackgroundBecomesAReferenceToADwgFile)
{
    cad::Drawing plan;
    // A single line from (100, 100) to (600, 400), so the plan is 500 wide and its top left corner
    // is (100, 400). The checks of the insert below use both figures.
    plan.model() = {{cad::Line{{100, 100}, {600, 400}}, "Murs", cad::Color::of(0xFF0000)}};
    TSchema schema = Sketch(1);
    TDxfDwgArrierePlan& record = schema.folio(0).DxfDwgAP;
    record = {.Visible = true,
              .Fichier = scratchPath("plan.dxf"),
              .TypeFichier = TTypeFichierDxfDwg::tfDxf};
    cad::writeDrawing(plan, record.Fichier, cad::Format::Dxf);
    CadExportJob job = jobOver(schema, scratchPath("out/"));
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.blocks.size(), 1U);
    EXPECT_EQ(drawing.blocks[0].externalPath, scratchPath("out/plan.dwg"));
    EXPECT_TRUE(QFileInfo::exists(scratchPath("out/plan.dwg")));
    EXPECT_THAT(journal().lines().join("").toStdString(),
                HasSubstr("Conversion du fichier DXF d'arri&egrave;re-plan au format DWG"));
    const auto inserts = shapesOf<cad::Insert>(drawing);
    ASSERT_EQ(inserts.size(), 1U);
    // The plan's top left corner on the frame's, at the size that the folio shows it.
    const QPointF origin = toPointF(schema.folio(0).PosOrigineCadreHG()) / 1000;
    // A block's point lands at the insert's position plus the point times the scale. So the plan's
    // corner is followed to where it shows; its distance from the block's origin must have been
    // allowed for in the position.
    const QPointF corner = inserts[0].position + QPointF(100, 400) * inserts[0].xScale;
    EXPECT_NEAR(corner.x(), origin.x(), 1e-6);
    EXPECT_NEAR(corner.y(), -origin.y(), 1e-6);
    const QRectF place = cadBackgroundPlace(schema.folio(0));
    // The plan's width times the scale must equal the width that the folio gives it on screen,
    // turned from model units into the drawing's.
    EXPECT_NEAR(500 * inserts[0].xScale, place.width() / 1000, 1e-6);

    job.option.Inclure.DxfDwgAP = false;
    EXPECT_TRUE(cadDrawingOfFolio(job, 0).blocks.empty());
}

// The export goes on without the background, so the drawing has no block for it, and the warning
// must say which folio lost it.
TEST(CadExport, ABackgroundThatCannotBeReadIsAWarningThatNamesItsFolio)
{
    TSchema schema = Sketch(2);
    TFolio& folio = schema.folio(1);
    folio.Nom = "Implantation";
    folio.DxfDwgAP = {.Visible = true,
                      .Fichier = scratchPath("abime.dxf"),
                      .TypeFichier = TTypeFichierDxfDwg::tfDxf};
    writeFileAtomically(folio.DxfDwgAP.Fichier, "not a drawing");
    const CadExportJob job = jobOver(schema, scratchPath("out/"));
    journal().EffacerTout();
    EXPECT_TRUE(cadDrawingOfFolio(job, 1).blocks.empty());
    QTextDocument page;
    // Read as a page, the journal's HTML becomes plain text, with its entities turned back into
    // letters. The folio's title can then be searched for as it is.
    page.setHtml(journal().lines().join('\n'));
    const QString text = page.toPlainText();
    const qsizetype warning = text.indexOf("Avertissement");
    ASSERT_GE(warning, 0) << text.toStdString();
    // The search begins at the warning, because the folio may already be mentioned earlier in the
    // report.
    EXPECT_THAT(text.mid(warning).toStdString(),
                HasSubstr(folio.TextePublic_sansGNF().toStdString()));
}

// Both ways of writing several folios are tried. The error still reaches the caller, but the
// report must first be brought to its end.
TEST(CadExport, AFailedRunEndsItsReportWithTheFailure)
{
    const TSchema schema = Sketch(2).line({1000, 1000}, {5000, 5000});
    writeFileAtomically(scratchPath("occupied"), "not a folder");
    const CadExportJob job = jobOver(schema, scratchPath("occupied/"));
    const std::function<void()> runs[] = {
        [&] { exportCadFolios(job, TSetFolio::all(2)); },
        [&] { ExportSchema_MultiFolio(job, TSetFolio::all(2), "folios.dxf"); }};
    for (const auto& run : runs) {
        journal().EffacerTout();
        EXPECT_THROW(run(), Error);
        QTextDocument page;
        page.setHtml(journal().lines().join('\n'));
        const QString text = page.toPlainText();
        const qsizetype failure = text.indexOf("Erreur fatale");
        EXPECT_GE(failure, 0) << text.toStdString();
        // The summary must come after the failure: a summary written before it could not count it.
        // An index of -1, when there is no summary, fails here too.
        EXPECT_GT(text.indexOf("Bilan des erreurs"), failure) << text.toStdString();
    }
}

// The export may already have drawn the third folio when the failure of the second file comes to
// light. To the user it must look as if the series had stopped at the second: nothing of the third
// may show in the files or in the report.
TEST(CadExport, AFileThatFailsEndsTheSeriesAsIfEachFolioWaitedForItsFiles)
{
    TSchema schema = Sketch(3).line({1000, 1000}, {5000, 5000});
    const QString folder = scratchPath("series/");
    const CadExportJob job = jobOver(schema, folder);
    // A first, successful run tells the names of the three files, so the obstacles below can be
    // put exactly in their way.
    const QStringList files = exportCadFolios(job, TSetFolio::all(3)).files;
    ASSERT_EQ(files.size(), 3);

    // The second file cannot take its place, which is known only once the third folio is
    // drawn; that folio's background would be a warning.
    QFile::remove(files[0]);
    QFile::remove(files[1]);
    // A folder now has the name of the second file, so the finished file cannot be moved there.
    QDir().mkpath(files[1]);
    writeFileAtomically(files[2], "ancien");
    TFolio& third = schema.folio(2);
    third.DxfDwgAP = {.Visible = true,
                      .Fichier = scratchPath("abime.dxf"),
                      .TypeFichier = TTypeFichierDxfDwg::tfDxf};
    writeFileAtomically(third.DxfDwgAP.Fichier, "not a drawing");

    journal().EffacerTout();
    QString failure;
    try {
        // If nothing is thrown, the message stays empty and the check below fails.
        exportCadFolios(job, TSetFolio::all(3));
    } catch (const Error& error) {
        failure = error.message();
    }
    EXPECT_THAT(failure.toStdString(), HasSubstr(files[1].toStdString()));
    // The first file was removed before this run, so being readable means that it was written
    // again. The third still has its old content, so it was not touched.
    EXPECT_NO_THROW(cad::readDrawing(files[0]));
    EXPECT_TRUE(QFileInfo(files[1]).isDir());
    EXPECT_EQ(readFile(files[2]), "ancien");
    const QStringList names =
        QFileInfo(files[0]).dir().entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // The first file, the folder and the old third file: no half-written or temporary file is left
    // beside them.
    EXPECT_EQ(names.size(), 3) << names.join(", ").toStdString();

    QTextDocument page;
    page.setHtml(journal().lines().join('\n'));
    const std::string text = page.toPlainText().toStdString();
    EXPECT_THAT(text, HasSubstr(schema.folio(1).TextePublic_sansGNF().toStdString()));
    EXPECT_THAT(text, Not(HasSubstr(third.TextePublic_sansGNF().toStdString())));
    // One point to check, the failed file. The warning about the third folio's background would
    // have made two.
    EXPECT_THAT(text, HasSubstr("Nombre de points à vérifier: 1"));
    EXPECT_THAT(text, HasSubstr("Bilan des erreurs"));
}

// The title of the second folio holds a slash. It does no harm when the first folio is exported
// alone, but in a file of several folios it names a layer, so the journal announces the name that
// will replace it.
TEST(CadExport, TheJournalTellsWhatWasWrittenAndWhichFolioNamesChange)
{
    TSchema schema = Sketch(2);
    schema.folio(1).Nom = "Puissance/Commande";
    CadExportJob job = jobOver(schema, scratchPath());
    // Reads the whole journal at the time of the call, as plain text, so accents can be compared
    // as they are typed.
    const auto journalText = [] {
        QTextDocument page;
        page.setHtml(journal().lines().join('\n'));
        return page.toPlainText();
    };
    ExportSchema_UnFolio(job, 0, "un.dxf");
    const QString one = journalText();
    EXPECT_THAT(one.toStdString(), HasSubstr("Folio exporté"));
    EXPECT_THAT(one.toStdString(), HasSubstr("Création du fichier:  "));
    EXPECT_THAT(one.toStdString(), HasSubstr("Bilan des erreurs"));

    ExportSchema_MultiFolio(job, {0, 1}, "deux.dxf");
    const QString both = journalText();
    EXPECT_THAT(both.toStdString(), HasSubstr("Folio(s) exporté(s): "));
    EXPECT_THAT(both.toStdString(),
                HasSubstr("Puissance/Commande: Nom non valide, deviendra: Puissance-Commande"));
    EXPECT_THAT(both.toStdString(), HasSubstr("non valides et le nom du calque"));
}

// The same 500 folios go once to 500 files and once to a single one. The bound on memory is the
// same for both, which an export that gathered the whole drawing before writing would exceed. The
// time is printed for the reader but not checked, as it depends on the machine.
TEST(CadExport, FiveHundredFoliosTakeSecondsWithProgress)
{
    const TSchema schema = largeSchematic(500);
    CadExportJob job = jobOver(schema, scratchPath());
    for (const TLayerGestion mode : {TLayerGestion::FolioNumber, TLayerGestion::MultiFolio}) {
        job.option.LayerGestion = mode;
        // The recorder is not handed to the export, so it has to exist before the export starts.
        RecordedProgress progress;
        // The memory in use now is taken off the peak afterwards. The peak must be reset first, or
        // it would still show the building of the schematic or the round before.
        const double before = test::mebibytes("VmRSS");
        test::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const QStringList files = exportCadFolios(job, TSetFolio::all(500)).files;
        const qint64 elapsed = timer.elapsed();
        // Whatever the mode, the export holds about one folio at a time.
        const double peak = test::mebibytes("VmHWM") - before;
        if (test::peakIsTheProgramsOwn) {
            EXPECT_LT(peak, 30) << "MiB more at the peak";
        }
        const bool one = mode == TLayerGestion::MultiFolio;
        ASSERT_EQ(files.size(), one ? 1 : 500);
        // Either the one file holds all the folios, over 10 MB, or the first of the 500 holds one
        // of them, over 20 kB. This rules out a fast run that wrote next to nothing.
        EXPECT_GT(QFileInfo(files[0]).size(), one ? 10'000'000 : 20'000);
        EXPECT_GT(progress.states.size(), 2U);
        // Progress counts folios and not files, so its maximum is 500 even when a single file is
        // written.
        EXPECT_EQ(progress.states.back().maximum, 500);
        std::cout << "500 folios to " << (one ? "one DXF file" : "500 DXF files") << " in "
                  << elapsed << " ms, holding " << peak << " MiB more at the peak\n";
    }
}

} // namespace
} // namespace quimbel
