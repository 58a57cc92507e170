#include "core/formats/cad/dwg_converter.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace quimbel::cad {
namespace {

/// Reads `input` and writes `output`, both files.
void run(const DwgConverter& converter, const QString& direction, const QString& input,
         const QString& output)
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty() || !QFileInfo::exists(converter.folder + "/node_modules")) {
        throw Error(tr("Le convertisseur DWG n'est pas installé ( il demande Node.js ).\n"
                       "Le format DXF reste disponible."));
    }
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    // Optimising the WebAssembly reader would take far longer than running it, and gigabytes.
    process.start(node,
                  {"--liftoff-only", converter.folder + "/convert.js", direction, input, output});
    const auto limit = converter.timeLimitFor(QFileInfo(input).size());
    const auto milliseconds = std::min<qint64>(limit.count(), std::numeric_limits<int>::max());
    if (!process.waitForFinished(int(milliseconds)) && process.state() != QProcess::NotRunning) {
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
}

QTemporaryDir workFolder()
{
    QTemporaryDir work;
    if (!work.isValid())
        throw Error(tr("Impossible de créer un dossier temporaire: %1").arg(work.errorString()));
    return work;
}

QByteArray convert(const DwgConverter& converter, const QString& direction, const QByteArray& bytes)
{
    const QTemporaryDir work = workFolder();
    const QString input = work.filePath("input");
    const QString output = work.filePath("output");
    writeFileAtomically(input, bytes);
    run(converter, direction, input, output);
    return readFile(output);
}

/// A piece at a time, so that a large file never lies in memory whole.
bool copyInto(const QString& from, QIODevice& to)
{
    constexpr qint64 pieceBytes = 1 << 20;
    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(pieceBytes);
        if (piece.isEmpty() || to.write(piece) != piece.size())
            return false;
    }
    return true;
}

} // namespace

QByteArray DwgConverter::toDwg(const QByteArray& dxf) const
{
    return convert(*this, "to-dwg", dxf);
}

void DwgConverter::toDwgFile(const QString& dxfPath, const QString& dwgPath) const
{
    const QTemporaryDir work = workFolder();
    const QString output = work.filePath("output");
    run(*this, "to-dwg", dxfPath, output);
    writeFileAtomically(dwgPath, [&](QIODevice& file) { return copyInto(output, file); });
}

QByteArray DwgConverter::toDxf(const QByteArray& dwg) const
{
    if (!dwg.startsWith("AC"))
        throw Error(tr("Ce fichier n'est pas un fichier DWG."));
    return convert(*this, "to-dxf", dwg);
}

std::chrono::milliseconds DwgConverter::timeLimitFor(qint64 inputBytes) const
{
    constexpr qint64 megabyte = 1'000'000;
    return timeLimit + timePerMegabyte * inputBytes / megabyte;
}

QString DwgConverter::shippedFolder()
{
    return QCoreApplication::applicationDirPath() + "/../libexec/quimbel/dwg_converter";
}

} // namespace quimbel::cad
