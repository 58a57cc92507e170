#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/folio/folio.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_export_job.h"
#include "core/output/cad_export_fixtures.h"
#include "core/render/text_resolver.h"
#include "support/foundation/pdf_tools.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <gmock/gmock.h>

#include <map>

namespace quimbel {
namespace {

using test::jobOver;
using test::scratchPath;
using testing::HasSubstr;

constexpr const char* otherExtensions[] = {"dwg", "plt", "pdf", "cgm", "svg"};

/// A one-file export of every folio, without the DXF file unless asked.
CadExportJob oneFileJob(const TSchema& schema, const QString& folder,
                        const TCADOption::TFormatAutre& formats)
{
    CadExportJob job = jobOver(schema, folder);
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.FormatDXF.Inclure = false;
    job.option.FormatAutre = formats;
    job.option.CompositionNom = TCompositionNom::Schema;
    return job;
}

/// The whole drawing of the folios on the page of the first, as the other formats show it.
cad::Drawing wholeDrawingOnThePage(const CadExportJob& job, const TSetFolio& folios)
{
    cad::Drawing whole = cadDrawingOfFolios(job, folios);
    const TFolio& first = job.document->folio(folios.first());
    const QSizeF size = QSizeF(first.DimPage.X, first.DimPage.Y) / modelUnitsPerCadUnit;
    whole.layouts.front().page = QRectF(QPointF(0, -size.height()), size);
    return whole;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

TEST(CadOneFileExport, EachFormatHoldsTheWholeDrawingOfTheFolios)
{
    TSchema schema = everyKindSchematic();
    schema.FileName = "tous les folios.qsc";
    const TSetFolio folios = TSetFolio::all(schema.folioCount());
    const CadExportJob job = oneFileJob(schema, test::galleryPath("cad_one_file/"),
                                        {.PLT = true, .PDF = true, .CGM = true, .SVG = true});
    const QStringList files = exportCadFolios(job, folios).files;
    ASSERT_EQ(files.size(), 4);
    const cad::Drawing whole = wholeDrawingOnThePage(job, folios);
    for (const auto& [extension, format] : {std::pair{"plt", cad::Format::Plt},
                                            {"cgm", cad::Format::Cgm},
                                            {"svg", cad::Format::Svg}}) {
        const auto file = std::ranges::find_if(
            files, [&](const QString& path) { return path.endsWith(extension); });
        ASSERT_NE(file, files.end()) << extension;
        EXPECT_EQ(readFile(*file), cad::encodeDrawing(whole, format)) << extension;
    }
    const QString& pdf =
        *std::ranges::find_if(files, [](const QString& path) { return path.endsWith(".pdf"); });
    const QString expected = scratchPath("whole.pdf");
    cad::writeDrawing(whole, expected, cad::Format::Pdf);
    EXPECT_EQ(test::pdfText(pdf), test::pdfText(expected));
    const auto fieldOf = [](const QString& path, const QString& field) {
        const QString info = QString::fromStdString(test::toolOutput("pdfinfo", {path}));
        return info.section(field + ':', 1).section('\n', 0, 0).trimmed();
    };
    EXPECT_EQ(fieldOf(pdf, "Pages"), "1");
    EXPECT_FALSE(fieldOf(pdf, "Page size").isEmpty());
    EXPECT_EQ(fieldOf(pdf, "Page size"), fieldOf(expected, "Page size"));
}

/// The plotter and metafile formats draw the letters of each text; however their outlines are
/// found, the files of the schematic keep the bytes that they had when each text was cut anew.
/// The hashes hold for the fonts of packages.txt: another font changes every outline.
TEST(CadOneFileExport, PlotterFilesKeepTheirBytes)
{
    TSchema schema = everyKindSchematic();
    schema.FileName = "traceur.qsc";
    const CadExportJob job = oneFileJob(schema, scratchPath(), {.PLT = true, .CGM = true});
    const QStringList files = exportCadFolios(job, TSetFolio::all(schema.folioCount())).files;
    std::map<std::string, std::string> hashes;
    for (const QString& file : files) {
        const QByteArray hash =
            QCryptographicHash::hash(readFile(file), QCryptographicHash::Sha256);
        hashes[QFileInfo(file).suffix().toStdString()] = hash.toHex().toStdString();
    }
    EXPECT_EQ(hashes,
              (std::map<std::string, std::string>{
                  {"cgm", "c8e9b05440c574efb24a8538d5a19b004cec1a4c0a7f1aa220b7557afaa03a33"},
                  {"plt", "b53d2890bcb0e19273596dd17908c4317be5ca093ba390d0a1cd2a6180d88ba1"}}));
}

/// The format of a file that the export is writing, by its first bytes; the rest are the spools
/// of the DXF file that the DWG file is made from.
QString formatOf(const QByteArray& start)
{
    const std::pair<QByteArray, QString> signatures[] = {
        {"%PDF", "pdf"}, {"IN;", "plt"}, {"<?xml", "svg"}, {QByteArray("\x00\x21", 2), "cgm"}};
    for (const auto& [signature, format] : signatures) {
        if (start.startsWith(signature))
            return format;
    }
    return "dwg";
}

/// While the folios are drawn, tells how much of each file already lies on the disk, through the
/// linked text that each folio holds. Files being written may have no name yet: they are found
/// among those that the process holds open.
class SpoolWatch : public TextResolver {
public:
    explicit SpoolWatch(const QString& folder) : folder_(QFileInfo(folder).canonicalFilePath()) {}

    std::optional<LinkedValue> cell(const QString& link) const override
    {
        if (!seen_.contains(link))
            seen_[link] = spooled();
        return LinkedValue{link};
    }

    /// By format: the bytes on the disk of the files open in the target's folder.
    std::map<QString, qint64> spooled() const
    {
        std::map<QString, qint64> bytes;
        const QDir descriptors("/proc/self/fd");
        for (const QString& number :
             descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString link = descriptors.filePath(number);
            if (!QFileInfo(link).symLinkTarget().startsWith(folder_ + '/'))
                continue;
            QFile file(link);
            if (file.open(QIODevice::ReadOnly))
                bytes[formatOf(file.read(8))] += file.size();
        }
        return bytes;
    }

    mutable std::map<QString, std::map<QString, qint64>> seen_;

private:
    QString folder_;
};

TEST(CadOneFileExport, EachFolioGoesToTheFilesBeforeTheNextIsDrawn)
{
    constexpr int folioCount = 3;
    constexpr int linesPerFolio = 400;
    Sketch sketch(folioCount);
    for (int folio = 0; folio < folioCount; ++folio) {
        sketch.on(folio).text("#A" + QString::number(folio + 1), {2000, 2000});
        for (int line = 0; line < linesPerFolio; ++line)
            sketch.line({1000 + line * 50, 5000}, {1000 + line * 50, 15000 + line * 10});
    }
    TSchema schema = sketch;
    schema.FileName = "folios.qsc";
    const QString folder = scratchPath();
    CadExportJob job = oneFileJob(
        schema, folder, {.DWG = true, .PLT = true, .PDF = true, .CGM = true, .SVG = true});
    const SpoolWatch watch(folder);
    job.resolver = &watch;
    try {
        exportCadFolios(job, TSetFolio::all(folioCount));
        EXPECT_EQ(filesIn(folder), QStringList({"folios.cgm", "folios.dwg", "folios.pdf",
                                                "folios.plt", "folios.svg"}));
        EXPECT_FALSE(cad::readDrawing(folder + "/folios.dwg").model().empty());
    } catch (const Error&) {
        // Without the DWG converter, whose file comes first, none is written.
        EXPECT_EQ(filesIn(folder), QStringList{});
    }
    ASSERT_EQ(watch.seen_.size(), size_t(folioCount));
    const auto& second = watch.seen_["#A2"];
    const auto& third = watch.seen_["#A3"];
    for (const char* extension : otherExtensions) {
        // The file is begun with the first folio, before the second is drawn.
        ASSERT_TRUE(second.contains(extension)) << extension;
        // And it has grown by the second folio before the third is drawn.
        EXPECT_GT(third.at(extension), second.at(extension)) << extension;
    }
}

TEST(CadOneFileExport, TheFileIsNamedAfterTheFirstFolioOfTheSet)
{
    TSchema schema = Sketch(3).line({1000, 1000}, {5000, 5000});
    schema.FileName = "essai.qsc";
    for (int folio = 0; folio < 3; ++folio)
        schema.folio(folio).Numero = QString::number(folio + 10);
    CadExportJob job = jobOver(schema, scratchPath());
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    job.option.CompositionNom = TCompositionNom::SchemaFolioNumber;
    EXPECT_EQ(exportCadFolios(job, {1, 2}).files, QStringList{scratchPath("essai - Folio 11.dxf")});
}

TEST(CadOneFileExport, AFailureLeavesNoFileNorSpoolAndIsReported)
{
    TSchema schema = Sketch(3).line({1000, 1000}, {5000, 5000});
    schema.FileName = "folios.qsc";
    const QString folder = scratchPath();
    CadExportJob job =
        oneFileJob(schema, folder, {.PLT = true, .PDF = true, .CGM = true, .SVG = true});
    job.option.FormatDXF.Inclure = true;
    // A folder where the SVG file should go: it cannot take its place.
    QDir(folder).mkdir("folios.svg");
    writeFileAtomically(folder + "/folios.plt", "old");
    journal().EffacerTout();
    EXPECT_THROW(exportCadFolios(job, TSetFolio::all(3)), Error);
    EXPECT_EQ(filesIn(folder), QStringList{"folios.plt"});
    EXPECT_EQ(readFile(folder + "/folios.plt"), "old");
    QTextDocument page;
    page.setHtml(journal().lines().join('\n'));
    EXPECT_THAT(page.toPlainText().toStdString(), HasSubstr("Erreur fatale"));
}

} // namespace
} // namespace quimbel
