/*
 * Checks that saving a symbol is all or nothing. The first test writes an old file, then has the
 * Plenor program killed repeatedly while it saves over that file; the second makes the writes
 * themselves fail. Both build their symbols with largeSymbol, whose text count sets how much there
 * is to write, and give the helpers the old file's bytes to compare with.
 */
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/text/text.h"
#include "support/foundation/saving_program.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

constexpr int kills = 24;
/// Below the count at which saving asks whether to go on.
constexpr int outlines = 900;
/// Enough texts that writing them takes the program a while.
constexpr int texts = 30'000;
constexpr int step = 100;

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty bytes, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TSymbole largeSymbol(int textCount)
{
    TSymbole symbol = sampleCoil("KA");
    for (int index = 0; index < outlines; ++index) {
        // Thirty outlines to a row: index 31 starts at (100, 100) and ends at (200, 100).
        const int x = (index % 30) * step;
        const int y = (index / 30) * step;
        symbol.LCo.emplace_back(TPoint{x, y}, TPoint{x + step, y});
    }
    for (int index = 0; index < textCount; ++index) {
        TTexte& text = symbol.LTe.emplace_back();
        text.Pos = {(index % 100) * step, (index / 100) * step};
        text.Text[0] = QStringLiteral("Repère %1").arg(index);
    }
    return symbol;
}

TEST(DyingMachine, PlenorKilledAsItSavesLeavesTheWholeOldSymbolOrTheWholeNewOne)
{
    const QString path = test::scratchPath("relais.xsy");
    // The program writes UTF-8 by default: the old file, in UTF-16, differs from what it saves.
    const bool unicode = std::exchange(OptionDossier.International.Unicode, true);
    writeSymbolFile(largeSymbol(texts), path);
    // The option is global, so it is put back before anything else writes a symbol.
    OptionDossier.International.Unicode = unicode;

    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    const test::KilledSaves found =
        test::killWhileSaving("Plenor", path, contentsOf(path), kills, seed);
    // Without at least one kill in mid-save, the run would prove nothing about a half-written
    // file.
    EXPECT_GT(found.landings.count(test::SaveLanding::During), 0U);
    RecordProperty("write_ms", int(found.writeMs));
}

TEST(DyingMachine, AFullDiskOrAReadOnlyFolderIsReportedAndKeepsTheOldSymbol)
{
    const TSymbole older = largeSymbol(10);
    const TSymbole newer = largeSymbol(2'000);
    test::expectFailedWritesKeepTheOldFile(
        [&](const QString& path) { writeSymbolFile(newer, path); },
        [&](const QString& path) {
            writeSymbolFile(older, path);
            return contentsOf(path);
        },
        "relais.xsy");
}

} // namespace
} // namespace quimbel
