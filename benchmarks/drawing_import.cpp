#include "core/formats/cad/cad_file.h"
#include "core/model/drawing_import/conversion_run.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "support/foundation/test_environment.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace quimbel {
namespace {

constexpr int entityCount = 100'000;
constexpr int columns = 250;
constexpr int cellSize = 10;

/// One entity of a plan of cells: lines mostly, with circles, arcs, polylines and texts among them.
QByteArray entity(int index)
{
    const int x = (index % columns) * cellSize;
    const int y = (index / columns) * cellSize;
    const QByteArray at = "10\n" + QByteArray::number(x) + "\n20\n" + QByteArray::number(y) + "\n";
    const QByteArray layer = "8\nCalque" + QByteArray::number(index % 8) + "\n";
    switch (index % 10) {
    case 7:
        return "0\nCIRCLE\n" + layer + at + "40\n3\n";
    case 8:
        return "0\nARC\n" + layer + at + "40\n4\n50\n0\n51\n90\n";
    case 9:
        return "0\nTEXT\n" + layer + at + "40\n2\n1\nB" + QByteArray::number(index) + "\n";
    case 6:
        return "0\nLWPOLYLINE\n" + layer + "90\n3\n" + at + "10\n" + QByteArray::number(x + 5) +
               "\n20\n" + QByteArray::number(y) + "\n10\n" + QByteArray::number(x + 5) + "\n20\n" +
               QByteArray::number(y + 5) + "\n";
    default:
        return "0\nLINE\n" + layer + at + "11\n" + QByteArray::number(x + cellSize - 1) + "\n21\n" +
               QByteArray::number(y + index % 5) + "\n";
    }
}

/// A DXF file of that many entities, written at first use.
QString largeDrawing()
{
    const QString path = test::scratchPath("plan-100000.dxf");
    if (QFileInfo::exists(path))
        return path;
    QByteArray bytes = "0\nSECTION\n2\nENTITIES\n";
    for (int index = 0; index < entityCount; ++index)
        bytes += entity(index);
    bytes += "0\nENDSEC\n0\nEOF\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

/// Bravik's conversion: the file read, each entity converted onto a folio of the automatic format,
/// the strokes merged, and the schematic written.
void drawing_import(benchmark::State& state)
{
    const QString path = largeDrawing();
    ConversionOptions options;
    options.optimise = true;
    for (auto _ : state) {
        ConversionResult result = convertDrawings({path}, options, cad::readDrawing);
        if (!result.schematic) {
            state.SkipWithError("The drawing was not converted");
            return;
        }
        writeSchematic(*result.schematic, test::scratchPath("plan.kvs"));
        state.counters["drawings"] = double(result.schematic->ListDst.size());
    }
    state.counters["entities"] = entityCount;
}

BENCHMARK(drawing_import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace quimbel
