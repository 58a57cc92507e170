#pragma once

namespace quimbel {

/// A vector device that also derives from this gets the outlines of texts, not their characters.
class OutlinedTexts {
public:
    virtual ~OutlinedTexts() = default;
};

} // namespace quimbel
