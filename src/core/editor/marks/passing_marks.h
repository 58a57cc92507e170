#pragma once

#include "core/editor/host/extension.h"

#include <functional>

namespace quimbel {

class EditorHost;

/// An answer drawn over the active folio, such as "where is the title block?". It lasts until the
/// next key or the next edit.
class PassingMarks : public Extension {
public:
    using Painter = std::function<void(const PaintContext&)>;

    explicit PassingMarks(EditorHost& host) : host_(host) {}

    void show(Painter painter);
    void clear() { painter_ = {}; }

    void paintOverlay(const PaintContext& context) const override;
    void documentChanged() override { clear(); }
    void escape() override { clear(); }

private:
    EditorHost& host_;
    Painter painter_;
    int folio_ = 0;
};

} // namespace quimbel
