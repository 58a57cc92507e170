#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace quimbel::fuzz {

/// A display-less application, in a home folder of its own so that no user's settings are read.
int initialise(int* argc, char*** argv);

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace quimbel::fuzz

/// The two entry points that libFuzzer calls, for one feed.
#define QUIMBEL_FUZZ_TARGET(feed)                                                                  \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                   \
    {                                                                                              \
        return quimbel::fuzz::initialise(argc, argv);                                              \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)              \
    {                                                                                              \
        feed(quimbel::fuzz::bytesOf(data, size));                                                  \
        return 0;                                                                                  \
    }
