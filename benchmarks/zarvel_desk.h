#pragma once

#include "core/model/schematic/file/schematic_file.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel::zarvel {

/// The file of a schematic of that many folios, written at first use.
inline QString fileOf(const benchmark::State& state)
{
    const QString path = test::scratchPath(QString::number(state.range()) + ".kvs");
    if (!QFileInfo::exists(path))
        writeSchematic(largeSchematic(int(state.range())), path);
    return path;
}

/// Zarvel at 1920 × 1080, with its tool windows.
class Desk : public ZarvelTest {
public:
    using ZarvelTest::click;
    using ZarvelTest::moveTo;
    using ZarvelTest::run;
    using ZarvelTest::schema;
    using ZarvelTest::window;

    Desk() { frame().resize(1920, 1080); }
    explicit Desk(const benchmark::State& state) : Desk() { load(fileOf(state)); }

    void load(const QString& path)
    {
        frame().files().open(path);
        QApplication::processEvents();
    }

    void holdSymbol() { PlacerNewSymbole(window(), sampleCoil("K")); }

    /// Another point of the grid at each call, between two rungs.
    TPoint nextPoint() { return {5600, 4000 + 400 * (++moves_ % 20)}; }

private:
    void TestBody() override {}

    int moves_ = 0;
};

} // namespace quimbel::zarvel
