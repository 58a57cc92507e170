#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel {

/// A landscape A4 sheet with a frame and nothing on it.
TSchema blankSheet();

/// The same with a title block and every form of every kind of object.
TSchema showcase();

/// The same with 40 symbols and 120 wires.
TSchema busySheet();

} // namespace quimbel
