#pragma once

#include <string>
#include <string_view>

namespace quimbel {

/// How the system hands out transparent huge pages, from the kernel's account.
enum class HugePageMode { unavailable, never, advised, always };

/// What the program is started with that decides whether it asks for huge pages.
struct HeapStart {
    std::string_view tunables;  ///< The C library's tunables, as the environment gives them.
    std::string_view preloaded; ///< The libraries preloaded into the program.
    HugePageMode mode = HugePageMode::unavailable;
};

/// The mode that the kernel's setting of transparent huge pages names, its chosen word in brackets.
HugePageMode hugePageModeOf(std::string_view setting);

/// Whether the program should start again with the C library's heap in huge pages: only where the
/// system gives them to memory that asks, when nobody has said how the heap is to grow, and when
/// no profiler stands in front of the program.
bool shouldRestartForHugePages(const HeapStart& start);

/// The tunables with the heap's huge pages added to those already set.
std::string tunablesWithHugePages(std::string_view tunables);

/// At 500 folios the document is about ten times larger than what the processor's page table
/// cache covers in small pages, and a command that walks it spends a fifth to a third of its time
/// on the table's misses. The C library puts its heap in huge pages only when told so as the
/// program starts, so the program starts again in its own place, with the same arguments and
/// that setting, before anything else has run. Returns where that is not needed or fails.
void useLargeHeapPages(char** argv);

} // namespace quimbel
