#include "core/output/cad/cad_export_job.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/output/cad/cad_drawing.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <QFileInfo>
#include <QProcess>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::galleryPath;
using test::scratchPath;
using testing::HasSubstr;

const QString python = "/usr/bin/python3";

/// What a script prints, or nothing when python3 or ezdxf is missing.
std::optional<QString> pythonOutput(const QString& script, const QStringList& arguments)
{
    QProcess probe;
    probe.start(python, {"-c", "import ezdxf, matplotlib"});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        return std::nullopt;
    QProcess process;
    process.start(python, QStringList{test::sourcePath("core/output/" + script)} + arguments);
    process.waitForFinished(120'000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

CadExportJob jobOver(const TSchema& schema, const QString& folder)
{
    CadExportJob job{.document = &schema};
    job.option.DossierCible = folder;
    job.option.FormatDXF.Inclure = true;
    return job;
}

TEST(CadExport, EveryKindGoesToEveryFormat)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, galleryPath("cad/"));
    QDir().mkpath(job.option.DossierCible);
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.Grouper.Symbole = true;
    job.option.FormatAutre = {.DWG = false, .PLT = true, .PDF = true, .CGM = true, .SVG = true};
    const CadExportOutcome outcome = ExportSchema_UnFolio(job, 0, "every-kind.dxf");
    EXPECT_EQ(outcome.files.size(), 5);
    for (const QString& file : outcome.files)
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();

    if (const auto audit = pythonOutput("audit_cad.py", outcome.files.mid(0, 1))) {
        EXPECT_EQ(*audit, "");
    }
    if (const auto shown =
            pythonOutput("render_cad.py", {outcome.files[0], galleryPath("cad-every-kind.png")})) {
        EXPECT_EQ(*shown, "");
    }
}

} // namespace
} // namespace quimbel
