#pragma once

#include "core/model/terminal_strip/terminal_strip.h"

namespace quimbel {

/// Reads a "#Bornier" block of an older file as a current strip of one-level terminals.
TBornier CopierDepuisAncienBornier(const Block& block);

} // namespace quimbel
