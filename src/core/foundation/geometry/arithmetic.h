#pragma once

#include <cstdint>
#include <limits>

namespace quimbel {

[[noreturn]] void throwOverflow();

/// Narrows the result of a computation made on 64 bits. Overflow is an Error, never a wrap.
constexpr int checkedInt(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throwOverflow();
    return static_cast<int>(value);
}

constexpr int checkedAdd(int a, int b)
{
    return checkedInt(std::int64_t{a} + b);
}

constexpr int checkedSub(int a, int b)
{
    return checkedInt(std::int64_t{a} - b);
}

constexpr int checkedMul(int a, int b)
{
    return checkedInt(std::int64_t{a} * b);
}

/// The suite's rounding: halves go to the even neighbour, unlike qRound. Overflow is an Error.
int roundToInt(double value);

/// The integer part, toward zero. Overflow is an Error.
int truncateToInt(double value);

} // namespace quimbel
