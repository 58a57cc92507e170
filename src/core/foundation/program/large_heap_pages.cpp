#include "core/foundation/program/large_heap_pages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace quimbel {
namespace {

constexpr std::string_view tunablesVariable = "GLIBC_TUNABLES";
constexpr std::string_view hugePagesKey = "glibc.malloc.hugetlb";
/// Transparent huge pages asked for by the heap, not the pages reserved beforehand.
constexpr std::string_view hugePagesSetting = "glibc.malloc.hugetlb=1";
constexpr std::string_view preloadVariable = "LD_PRELOAD";
/// Valgrind's tools preload these; a program started again would run without them.
constexpr std::string_view profilerPreload = "vgpreload";
constexpr auto modeFile = "/sys/kernel/mm/transparent_hugepage/enabled";
constexpr auto ownExecutableLink = "/proc/self/exe";

/// Address and memory sanitizers have an allocator of their own, which the setting does not touch.
constexpr bool hasOwnAllocator()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

std::string_view environment(std::string_view name)
{
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string_view(value) : std::string_view();
}

/// The executable's own path, so that the program keeps its name in the system's lists.
std::string ownExecutablePath()
{
    std::error_code error;
    return std::filesystem::read_symlink(ownExecutableLink, error).string();
}

std::string fileText(const char* path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

HugePageMode hugePageModeOf(std::string_view setting)
{
    if (setting.find("[always]") != std::string_view::npos)
        return HugePageMode::always;
    if (setting.find("[madvise]") != std::string_view::npos)
        return HugePageMode::advised;
    if (setting.find("[never]") != std::string_view::npos)
        return HugePageMode::never;
    return HugePageMode::unavailable;
}

bool shouldRestartForHugePages(const HeapStart& start)
{
    // With "always" the heap has them already; with "never" or none, asking gives nothing.
    if (start.mode != HugePageMode::advised)
        return false;
    if (start.tunables.find(hugePagesKey) != std::string_view::npos)
        return false;
    return start.preloaded.find(profilerPreload) == std::string_view::npos;
}

std::string tunablesWithHugePages(std::string_view tunables)
{
    std::string value(tunables);
    if (!value.empty())
        value += ':';
    value += hugePagesSetting;
    return value;
}

void useLargeHeapPages(char** argv)
{
    if constexpr (hasOwnAllocator())
        return;
    const HeapStart start{.tunables = environment(tunablesVariable),
                          .preloaded = environment(preloadVariable),
                          .mode = hugePageModeOf(fileText(modeFile))};
    if (!shouldRestartForHugePages(start))
        return;
    const std::string executable = ownExecutablePath();
    if (executable.empty())
        return;
    // The programs that this one starts inherit the setting, and so do not start twice.
    const std::string tunables = tunablesWithHugePages(start.tunables);
    if (setenv(std::string(tunablesVariable).c_str(), tunables.c_str(), 1) != 0)
        return;
    execv(executable.c_str(), argv);
}

} // namespace quimbel
