#include "../report_output.h"
#include "core/foundation/program/large_heap_pages.h"
#include "support/widgets/modals.h"
#include "support/widgets/program_run.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

// Inside a test, the benchmarks have a home folder of their own, and no modal box can hang them.
TEST(CabinetBenchmarks, Run)
{
    quimbel::test::answerOtherModals([](QWidget& window) { window.close(); });
    benchmark::RunSpecifiedBenchmarks();
}

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    benchmark::Initialize(&argc, argv);
    quimbel::test::keepStandardOutputForTheReport();
    return quimbel::test::runUnderProgramApplication(argc, argv);
}
