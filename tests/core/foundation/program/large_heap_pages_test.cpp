/*
 * Checks the choice to start the program again with large memory pages for its heap, asked of
 * glibc through its tunables. The kernel's setting gives a mode; the mode, the present tunables
 * and the preloaded libraries decide on a restart; the tunables for the new start are then put
 * together. Each step is tested apart with literal inputs.
 */
#include "core/foundation/program/large_heap_pages.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

// The mode in force is the word in brackets; without brackets, or with an empty setting, the pages
// count as unavailable.
TEST(LargeHeapPages, ReadsTheKernelsChosenMode)
{
    const struct {
        const char* setting;
        HugePageMode mode;
    } cases[] = {
        {"always [madvise] never\n", HugePageMode::advised},
        {"[always] madvise never\n", HugePageMode::always},
        {"always madvise [never]\n", HugePageMode::never},
        {"", HugePageMode::unavailable},
        {"always madvise never\n", HugePageMode::unavailable},
    };
    for (const auto& [setting, mode] : cases)
        EXPECT_EQ(hugePageModeOf(setting), mode) << setting;
}

// Only "madvise" needs a request: "always" gives such pages unasked and "never" refuses them.
// Valgrind's preloaded library rules out a restart, libfaketime does not.
TEST(LargeHeapPages, StartsAgainOnlyWhereAskingGivesThem)
{
    const struct {
        HeapStart start;
        bool again;
    } cases[] = {
        {{.mode = HugePageMode::advised}, true},
        {{.tunables = "glibc.malloc.arena_max=2", .mode = HugePageMode::advised}, true},
        // Already started again, or told otherwise by the user: never a second time.
        {{.tunables = "glibc.malloc.hugetlb=1", .mode = HugePageMode::advised}, false},
        {{.tunables = "glibc.malloc.hugetlb=0", .mode = HugePageMode::advised}, false},
        {{.tunables = "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0",
          .mode = HugePageMode::advised},
         false},
        {{.mode = HugePageMode::always}, false},
        {{.mode = HugePageMode::never}, false},
        {{.mode = HugePageMode::unavailable}, false},
        {{.preloaded = "/usr/libexec/valgrind/vgpreload_core-amd64-linux.so",
          .mode = HugePageMode::advised},
         false},
        {{.preloaded = "libfaketime.so.1", .mode = HugePageMode::advised}, true},
    };
    for (const auto& [start, again] : cases)
        EXPECT_EQ(shouldRestartForHugePages(start), again)
            << start.tunables << " | " << start.preloaded << " | " << int(start.mode);
}

TEST(LargeHeapPages, KeepsTheTunablesAlreadySet)
{
    EXPECT_EQ(tunablesWithHugePages(""), "glibc.malloc.hugetlb=1");
    // A colon joins new to old; with nothing set, none is put in front.
    EXPECT_EQ(tunablesWithHugePages("glibc.malloc.arena_max=2"),
              "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1");
}

} // namespace
} // namespace quimbel
