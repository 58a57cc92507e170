/*
 * Times the schematic editor from its start to its exports, and holds the entry point of the
 * benchmark program. Cases about the window drive a Desk, while those about the model work
 * directly on a schematic read from a file or generated. Preparation is done before the loop or
 * with the timer paused, so that the time is that of the operation alone. Control passes from main
 * through the program's application into a test, which runs the benchmarks selected on the command
 * line.
 */
#include "core/editor/view/canvas_view.h"
#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/program/large_heap_pages.h"
#include "core/model/drawing/drawing.h"
#include "core/model/schematic/cross_references/automatic_links.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/wiring/numbering/conductor_numbering.h"
#include "core/model/wiring/reports/pin_numbers.h"
#include "core/model/wiring/rules/rule_options.h"
#include "core/model/wiring/rules/rules_check.h"
#include "core/output/pdf/pdf_job.h"
#include "report_output.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
#include "support/foundation/process_memory.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"
#include "support/schematic_editor/zarvel_test.h"
#include "support/widgets/program_run.h"
#include "zarvel_desk.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <malloc.h>

namespace quimbel::zarvel {
namespace {

using benchmark::State;

// The zoomed views are centred here, and the drawing's slanted lines and circles are computed from
// it, so moving this point moves the whole crowded area.
constexpr TPoint zoomedCentre{4400, 10000};
constexpr int zoomedFolioWidth = 42000;
constexpr int zoomedRadius = 8000;
constexpr int zoomedSpread = 36;
constexpr int zoomedStep = 3;

/// The frame with no document, until it waits for the user.
void start(State& state)
{
    for (auto _ : state) {
        // Building the frame is what is measured here, so it stays inside the timed part; the
        // optional allows its destruction to be left out.
        std::optional<Desk> desk(std::in_place);
        QApplication::processEvents();
        state.PauseTiming();
        desk.reset();
        state.ResumeTiming();
    }
}

void open(State& state)
{
    const QString path = fileOf(state);
    // The schematic's generation is over: what it freed goes back, so that the peak is the
    // opening's.
    malloc_trim(0);
    test::resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        // Unlike in the start case, the frame is built and destroyed with the timer paused: only
        // the loading counts.
        std::optional<Desk> desk(std::in_place);
        state.ResumeTiming();
        desk->load(path);
        state.PauseTiming();
        desk.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_MiB"] = test::mebibytes("VmHWM");
}

/// The shipped example, whose first folio has a name of that many megabytes, on one line, which its
/// title block shows.
QString longLineFile(const State& state)
{
    // The size is part of the name, so each size has its own file and a later run finds it ready.
    const QString path = test::scratchPath(QString("long-%1.kvs").arg(state.range()));
    if (QFileInfo::exists(path))
        return path;
    TSchema schema = readSchematic(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs");
    const QString words = "Circuit de puissance ";
    const qsizetype length = qsizetype(state.range()) * 1'000'000;
    TFolio& folio = schema.ListFo[0];
    // The old name is kept because the title block's texts are matched against it after the folio
    // has been renamed.
    const QString shortName = folio.Nom;
    // One repetition too many is made, then cut to the exact length. For 1 MB, the 21 characters
    // of the phrase go 47,619 times into 1,000,000, so 47,620 copies give 1,000,020 characters,
    // trimmed to 1,000,000.
    folio.Nom = words.repeated(length / words.size() + 1).left(length);
    for (TTexte& text : folio.LCartoucheTex) {
        if (text.Text[0] == shortName)
            text.Text[0] = folio.Nom;
    }
    writeSchematic(schema, path);
    return path;
}

/// Reading and showing cost what the file's size does, however long its longest line.
void open_long_line(State& state)
{
    const QString path = longLineFile(state);
    const double before = test::mebibytes("VmRSS");
    test::resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Desk> desk(std::in_place);
        state.ResumeTiming();
        desk->load(path);
        // The time includes the events that follow the loading, hence the showing of the long
        // name, which the plain opening case leaves out.
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["name_MB"] = double(desk->schema().ListFo[0].Nom.size()) / 1e6;
        desk.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_extra_MiB"] = test::mebibytes("VmHWM") - before;
}

void save(State& state)
{
    // Read once, outside the loop: each run writes the same schematic over the same file.
    const TSchema schema = readSchematic(fileOf(state));
    for (auto _ : state)
        writeSchematic(schema, test::scratchPath("saved.kvs"));
}

void paint_folio(State& state)
{
    Desk desk(state);
    for (auto _ : state) {
        desk.window().Rafraichir();
        QApplication::processEvents();
    }
}

/// A folio with a solid and a dashed wire crossing at `zoomedCentre`, and near it level lines,
/// slanted lines and circles of every style and of three widths.
TSchema zoomedSchematic()
{
    Sketch sketch;
    const TPoint centre = zoomedCentre;
    const TCaracFil dashedWire{.StyleL = TStyloStyle::pPoint2};
    sketch.wire({centre.X, 0}, {centre.X, 2 * centre.Y});
    sketch.wire({0, centre.Y}, {zoomedFolioWidth, centre.Y}, dashedWire);
    // The offset grows by 3 with every style of every width, so no two lines of a kind lie on top
    // of each other. At the first value, -36, the level line is at Y 9964, the slanted line passes
    // through (4364, 10000), and the circle's right edge is at X 4436.
    int offset = -zoomedSpread;
    for (const int width : {0, 20, 100}) {
        for (int style = 0; style <= int(TStyloStyle::pPointBiColor); ++style) {
            const TTraitStyle line{.ColorT = clBlack, .Width = width, .StyleL = TStyloStyle(style)};
            const TPoint across{0, offset};
            const TPoint slant{offset, 0};
            sketch.add(TDessinDsT(0, TDessinSansTexte::dst_lign, TPoint{0, centre.Y} + across,
                                  TPoint{zoomedFolioWidth, centre.Y} + across, line));
            // Running from the origin to twice the centre, the line has the centre as its midpoint
            // before the shift.
            sketch.add(TDessinDsT(0, TDessinSansTexte::dst_lign, TPoint{0, 0} + slant,
                                  TPoint{2 * centre.X, 2 * centre.Y} + slant, line));
            const TPoint reach{zoomedRadius, zoomedRadius};
            // The circle's centre is placed about one radius to the left, so that its edge, not
            // its middle, passes by the crossing.
            const TPoint circleCentre = centre - TPoint{zoomedRadius + offset, 0};
            sketch.add(TDessinDsT(0, TDessinSansTexte::dst_cerc, circleCentre - reach,
                                  circleCentre + reach, line));
            offset += zoomedStep;
        }
    }
    return std::move(sketch.schema());
}

/// A full repaint at a zoom, centred on the crossing of two wires among lines of every style.
void paint_zoomed(State& state)
{
    const QString path = test::scratchPath("zoomed.kvs");
    writeSchematic(zoomedSchematic(), path);
    Desk desk;
    desk.load(path);
    CanvasView& view = desk.window().view();
    view.setZoom(double(state.range()));
    view.centreOn(zoomedCentre);
    // Lets the painting caused by the loading and the zoom finish before the timing starts.
    QApplication::processEvents();
    for (auto _ : state) {
        view.Rafraichir();
        QApplication::processEvents();
    }
}

void pointer_move(State& state)
{
    Desk desk(state);
    // With a symbol held, each move of the pointer has to carry it along; the next case moves the
    // pointer under the Move command instead.
    desk.holdSymbol();
    for (auto _ : state)
        desk.moveTo(desk.nextPoint());
}

void pointer_pick(State& state)
{
    Desk desk(state);
    desk.run(Cmd::Move);
    for (auto _ : state)
        desk.moveTo(desk.nextPoint());
}

void change_folio(State& state)
{
    Desk desk(state);
    for (auto _ : state) {
        desk.window().ChangerFolioSuivant();
        QApplication::processEvents();
    }
}

void place_symbol(State& state)
{
    Desk desk(state);
    desk.holdSymbol();
    // The first placing comes before the memory reading, so its one-time costs are not counted as
    // undo memory.
    desk.click(desk.nextPoint());
    const double before = test::mebibytes("VmRSS");
    for (auto _ : state)
        desk.click(desk.nextPoint());
    // Run alone, so that the peak is that of this case.
    state.counters["undo_MiB"] = test::mebibytes("VmRSS") - before;
    state.counters["peak_MiB"] = test::mebibytes("VmHWM");
}

void undo(State& state)
{
    Desk desk(state);
    desk.holdSymbol();
    for (auto _ : state) {
        state.PauseTiming();
        // A symbol is placed untimed before each undo, so that there is always a fresh step to
        // take back.
        desk.click(desk.nextPoint());
        state.ResumeTiming();
        desk.run(Cmd::Undo);
        QApplication::processEvents();
    }
}

void rules_check(State& state)
{
    const TSchema schema = readSchematic(fileOf(state));
    for (auto _ : state)
        state.counters["findings"] = checkElectricalRules(schema, {}, false).size();
}

/// Times an operation that changes the schematic, each time on a fresh copy.
void timeOnCopies(State& state, const TSchema& original, auto&& operation)
{
    // The copy is declared outside the loop so that replacing it, which also frees the previous
    // result, happens while the timer is paused. Without a fresh copy, the second run would start
    // from the changes of the first.
    TSchema schema;
    for (auto _ : state) {
        state.PauseTiming();
        schema = original;
        state.ResumeTiming();
        operation(schema);
    }
}

void number_wires(State& state)
{
    TSchema bare = readSchematic(fileOf(state));
    // The existing numbers are removed from the original, so every copy starts without any and the
    // counter shows only what the run produced.
    bare.ListN.clear();
    NumberingRequest request;
    request.method = TMethodeNum::mS0;
    request.folios = bare.ListFo.SetFolioTous();
    timeOnCopies(state, bare, [&](TSchema& schema) {
        NumeroterConducteur(schema, request);
        state.counters["numbers"] = schema.ListN.size();
    });
}

/// Every pin with the number that reaches it, by folio, as the text file writes it.
void wire_number_list(State& state)
{
    const TSchema schema = largeSchematic(int(state.range()));
    for (auto _ : state) {
        // Collecting, sorting and writing are timed together, and the list is rebuilt in each run
        // because the sort reorders it in place.
        TListSymNum list = ListerNumerosDesBroches(schema, schema.ListFo.SetFolioTous(), false);
        list.TrierSelonOrdre(TMethodeTri::mtParFolio);
        benchmark::DoNotOptimize(list.EcrireFichier_TXT(schema));
        state.counters["pins"] = double(list.records.size());
    }
}

void cross_references(State& state)
{
    // The generated schematic is a temporary, which lives until the whole call returns, so copying
    // from it in every run is valid.
    timeOnCopies(state, largeSchematic(int(state.range()), false), [&](TSchema& schema) {
        state.counters["slaves"] = RefCAuto_Realiser(schema, schema.ListFo.SetFolioTous(), false);
    });
}

void export_pdf(State& state)
{
    const TSchema schema = readSchematic(fileOf(state));
    // The sheets are prepared before the memory reading, so the extra peak is that of the writing.
    const PdfJob job{.sheets = sheetsOf(schema, schema.ListFo.SetFolioTous())};
    const double before = test::mebibytes("VmRSS");
    test::resetPeakMemory();
    for (auto _ : state)
        writePdf(job, test::scratchPath("export.pdf"));
    state.counters["peak_extra_MiB"] = test::mebibytes("VmHWM") - before;
}

// Gives a case the two usual sizes, 50 and 500. Calls chained after it add to these: an extra
// argument of 3000 makes a third size.
void onBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(start)->Unit(benchmark::kMillisecond)->UseRealTime();
// The count of three runs applies to every size of this case, not only to the largest.
BENCHMARK(open)->Apply(onBothSizes)->Arg(3000)->Iterations(3);
BENCHMARK(open_long_line)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(save)->Apply(onBothSizes);
BENCHMARK(paint_folio)->Apply(onBothSizes);
BENCHMARK(paint_zoomed)
    ->Arg(1)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(pointer_move)->Apply(onBothSizes);
BENCHMARK(pointer_pick)->Apply(onBothSizes);
BENCHMARK(change_folio)->Apply(onBothSizes);
// One edit costs what it does on a small schematic, even on the largest.
BENCHMARK(place_symbol)->Apply(onBothSizes)->Arg(3000)->Iterations(16);
BENCHMARK(undo)->Apply(onBothSizes)->Arg(3000)->Iterations(16);
BENCHMARK(rules_check)->Apply(onBothSizes);
BENCHMARK(number_wires)->Apply(onBothSizes);
BENCHMARK(wire_number_list)
    ->Arg(50)
    ->Arg(500)
    ->Arg(1250)
    ->ArgName("folios")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(cross_references)->Apply(onBothSizes);
BENCHMARK(export_pdf)->Apply(onBothSizes);

// Inside a test, the benchmarks have a home folder of their own, and no modal box can hang them.
TEST(Benchmarks, Run)
{
    test::answerOtherModals([](QWidget& window) { window.close(); });
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace
} // namespace quimbel::zarvel

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    // Takes the benchmark options out of the argument list, so that the application started below
    // receives only what is left.
    benchmark::Initialize(&argc, argv);
    quimbel::test::keepStandardOutputForTheReport();
    return quimbel::test::runUnderProgramApplication(argc, argv);
}
