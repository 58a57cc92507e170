#pragma once

#include "support/model/sketch.h"

namespace quimbel::zarvel {

/// One of each kind of wiring, far enough apart for a click to be unambiguous.
inline TSchema wiredSchematic()
{
    return Sketch(2)
        .wire({4000, 4000}, {12000, 4000})
        .wire({8000, 4000}, {8000, 8000})
        .junction({8000, 4000})
        .number("7", {5000, 4000})
        .coil("KM1", {8000, 8000})
        .reference({12000, 4000}, 1, {4000, 4000})
        .bus({20000, 4000}, {20000, 12000})
        .entry("E1", {17000, 8000}, {20000, 8000})
        .cable("W1", {14000, 14000}, {18000, 14000}, "A")
        .wire({16000, 12000}, {16000, 13000});
}

} // namespace quimbel::zarvel
