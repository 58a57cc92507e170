#include "core/formats/cad/dwg_converter.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quimbel::cad {
namespace {

QByteArray convert(const DwgConverter& converter, const QString& direction, const QByteArray& bytes)
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty() || !QFileInfo::exists(converter.folder + "/node_modules")) {
        throw Error(tr("Le convertisseur DWG n'est pas installé ( il demande Node.js ).\n"
                       "Le format DXF reste disponible."));
    }
    const QTemporaryDir work;
    if (!work.isValid())
        throw Error(tr("Impossible de créer un dossier temporaire: %1").arg(work.errorString()));
    const QString input = work.filePath("input");
    const QString output = work.filePath("output");
    writeFileAtomically(input, bytes);

    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    // Optimising the WebAssembly reader would take far longer than running it, and gigabytes.
    process.start(node,
                  {"--liftoff-only", converter.folder + "/convert.js", direction, input, output});
    if (!process.waitForFinished(int(converter.timeLimit.count())) &&
        process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        throw Error(tr("La conversion DWG a été interrompue: elle prend trop de temps."));
    }
    if (process.exitCode() != 0 || !QFileInfo::exists(output) ||
        process.exitStatus() != QProcess::NormalExit) {
        constexpr int longestReason = 200;
        const QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
        throw Error(tr("La conversion DWG a échoué.\n%1")
                        .arg(reason.section('\n', -1).left(longestReason)));
    }
    return readFile(output);
}

} // namespace

QByteArray DwgConverter::toDwg(const QByteArray& dxf) const
{
    return convert(*this, "to-dwg", dxf);
}

QByteArray DwgConverter::toDxf(const QByteArray& dwg) const
{
    if (!dwg.startsWith("AC"))
        throw Error(tr("Ce fichier n'est pas un fichier DWG."));
    return convert(*this, "to-dxf", dwg);
}

QString DwgConverter::shippedFolder()
{
    return QCoreApplication::applicationDirPath() + "/../libexec/quimbel/dwg_converter";
}

} // namespace quimbel::cad
