#pragma once

#include <QtGlobal>

namespace quimbel::test {

/// How much slower than an optimised build this one runs the same work: unoptimised builds take a
/// few times longer, and those instrumented by the sanitizers many times longer again.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 buildSlowdown = 40;
#elif defined(__OPTIMIZE__)
inline constexpr qint64 buildSlowdown = 1;
#else
inline constexpr qint64 buildSlowdown = 5;
#endif

/// A time that users wait for in an optimised build, stretched for this build.
constexpr qint64 budgetMs(qint64 optimisedMs)
{
    return optimisedMs * buildSlowdown;
}

} // namespace quimbel::test
