/*
 * Converts between DXF and DWG by running a Node.js script in a separate process. Data passes
 * through files: the bytes in memory are written to a temporary folder, the script reads its input
 * and writes its output, and the result is read back or copied to its destination. Time and memory
 * limits grow with the size of the input. Temporary folders vanish with the object that holds
 * them, so that object must live until the output has been read.
 */
#include "core/formats/cad/dwg_converter.h"

#include "core/formats/cad/converter_process.h"

#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quimbel::cad {
namespace {

/// What the wait window says while the converter works.
struct ConversionTexts {
    QString caption;
    QString action;
};

ConversionTexts conversionTexts(const QString& direction)
{
    if (direction == "to-dwg")
        return {tr("Exportation au format DWG"), tr("conversion du dessin DXF en DWG")};
    return {tr("Lecture d'un fichier DWG"), tr("conversion du fichier DWG en DXF")};
}

/// Reads `input` and writes `output`, both files.
void run(const DwgConverter& converter, const QString& direction, const QString& input,
         const QString& output)
{
    const QString node = QStandardPaths::findExecutable("node");
    // Both Node.js and the script's installed packages are needed, so both are checked before a
    // process is started.
    if (node.isEmpty() || !QFileInfo::exists(converter.folder + "/node_modules")) {
        throw Error(tr("Le convertisseur DWG n'est pas installé ( il demande Node.js ).\n"
                       "Le format DXF reste disponible."));
    }
    const ConversionTexts texts = conversionTexts(direction);
    // Its length is unknown: the window shows what is going on and the time that passes.
    Progress progress(texts.caption, {.withBar = false});
    progress.SetTextAction(texts.action);
    ConverterProcess process;
    // Optimising the WebAssembly reader would take far longer than running it, and gigabytes.
    const auto outcome = process.run(
        node, {"--liftoff-only", converter.folder + "/convert.js", direction, input, output},
        converter.timeLimitFor(QFileInfo(input).size()),
        converter.memoryLimitFor(QFileInfo(input).size()), progress);
    if (outcome == ConverterProcess::Outcome::TimedOut)
        throw Error(tr("La conversion DWG a été interrompue: elle prend trop de temps."));
    // A converter that ends normally but leaves no output has failed too.
    if (outcome == ConverterProcess::Outcome::Failed || !QFileInfo::exists(output)) {
        constexpr int longestReason = 200;
        // The last line of the converter's standard error serves as the reason, cut so that the
        // message stays short.
        throw Error(
            tr("La conversion DWG a échoué.\n%1").arg(process.lastErrorLine().left(longestReason)));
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
    // Deletes the folder and both files on return, also when an error is thrown.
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
    if (!openNamedFile(file))
        return false;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(pieceBytes);
        // Before the end of the file, an empty piece means that reading failed. A short write
        // fails as well, so that a truncated copy is not taken for a whole one.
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
    // The DXF file is already on disk and is read where it lies; only the output needs a temporary
    // place.
    const QTemporaryDir work = workFolder();
    const QString output = work.filePath("output");
    run(*this, "to-dwg", dxfPath, output);
    writeFileAtomically(dwgPath, [&](QIODevice& file) { return copyInto(output, file); });
}

QByteArray DwgConverter::toDxf(const QByteArray& dwg) const
{
    // DWG files begin with a version tag such as AC1032, so other content is refused without
    // starting the converter.
    if (!dwg.startsWith("AC"))
        throw Error(tr("Ce fichier n'est pas un fichier DWG."));
    return convert(*this, "to-dxf", dwg);
}

std::chrono::milliseconds DwgConverter::timeLimitFor(qint64 inputBytes) const
{
    constexpr qint64 megabyte = 1'000'000;
    // Multiplied before dividing, so that parts of a megabyte count. With the defaults, 77,000,000
    // bytes give 120 s + 154 s = 274 s, and 500,000 bytes add one second.
    return timeLimit + timePerMegabyte * inputBytes / megabyte;
}

qint64 DwgConverter::memoryLimitFor(qint64 inputBytes) const
{
    // With the defaults, 77,000,000 bytes add 2,464,000,000 to the base of 2 GiB, about 4.6 GB in
    // all.
    return memoryLimit + memoryPerInputByte * inputBytes;
}

QString DwgConverter::shippedFolder()
{
    // Relative to the executable, so that the installation can be moved as a whole. Qt needs the
    // application object to exist for this path.
    return QCoreApplication::applicationDirPath() + "/../libexec/quimbel/dwg_converter";
}

} // namespace quimbel::cad
