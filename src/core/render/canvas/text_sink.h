#pragma once

#include <QColor>

namespace quimbel {

struct PlacedText;

/// Takes the texts that painters place, so that a CAD drawing keeps them as texts, with their
/// font, rather than as the areas of their letters.
class TextSink {
public:
    virtual ~TextSink() = default;
    /// In model units; `color` is the one that the device would have drawn it in.
    virtual void take(const PlacedText& text, const QColor& color) = 0;
};

} // namespace quimbel
