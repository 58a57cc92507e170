#pragma once

namespace quimbel {

/// How a sort compares names: as plain texts, or in natural order (`taAlphaN`: K2 before K10).
enum class TTriAlpha { taIgnore, taAlphaB, taAlphaN };

} // namespace quimbel
