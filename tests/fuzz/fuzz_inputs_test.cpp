/*
 * Replays stored inputs through the feed function of each reader in one ordinary test run. The
 * table pairs a folder name with a function, inputsOf() gathers that folder's files, and each
 * file's bytes are fed in turn. The feeds return nothing, so a reader passes by coming back
 * normally, whether it accepted the input or not.
 */
#include "core/foundation/interaction/messages.h"
#include "feeds/feeds.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace quimbel::fuzz {

namespace {

struct Reader {
    const char* folder;
    void (*feed)(const QByteArray&);
};

constexpr Reader readers[] = {
    {"schematic", feedSchematic},
    {"block", feedBlock},
    {"symbol", feedSymbol},
    {"settings", feedSettings},
    {"workbook", feedWorkbook},
    {"dxf", feedDxf},
    {"hpgl", feedHpgl},
    {"exif", feedExif},
    {"cabinet", feedCabinet},
    {"cabinet_block", feedCabinetBlock},
    {"equipment_list", feedEquipmentList},
    {"symbol_block", feedSymbolBlock},
    {"project", feedProject},
    {"library_archive", feedLibraryArchive},
};

/// The seeds that the fuzzers start from, and the inputs with which they found a fault.
QStringList inputsOf(const Reader& reader)
{
    // The inputs are looked for beside the folder of the test program, whatever the working
    // directory is.
    const QString root = QCoreApplication::applicationDirPath() + "/../fuzz_inputs/";
    QStringList paths;
    // A folder that does not exist gives no files, so a reader may have seeds and no regressions.
    for (const char* kind : {"seeds/", "regressions/"})
        for (QDirIterator files(root + kind + reader.folder, QDir::Files); files.hasNext();)
            paths << files.next();
    return paths;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

TEST(FuzzInputs, AreReadOrRefusedSafely)
{
    // As in the fuzzers themselves, a reader's messages are logged and its questions declined.
    MessageHandler* const windows = installMessageHandler(nullptr);
    for (const Reader& reader : readers) {
        const QStringList inputs = inputsOf(reader);
        // Without this check a misspelt folder name would pass with nothing read.
        EXPECT_FALSE(inputs.isEmpty()) << reader.folder;
        for (const QString& path : inputs) {
            SCOPED_TRACE(path.toStdString());
            reader.feed(contents(path));
        }
    }
    // The handler is put back for the tests that run after this one in the same process.
    installMessageHandler(windows);
}

} // namespace quimbel::fuzz
