#pragma once

#include "core/foundation/options/editor_options.h"
#include "core/render/paint_options.h"
#include "core/widgets/form/form.h"

#include <functional>
#include <memory>

class QWidget;

namespace quimbel {

/// The page of the print dialog that chooses which kinds of object reach the paper. Each kind of
/// document has its own kinds and its own stored order of them.
class PrintSelection {
public:
    virtual ~PrintSelection() = default;

    /// The stored order, less what is not ticked, and the ticked ways of painting.
    virtual void applyTo(PaintOptions& painting, const EditorOptions& options) const = 0;
    /// Edits the stored order, showing which kinds are ticked.
    virtual void editOrder(QWidget* parent, EditorOptions& options) const = 0;
};

/// Fills the page; `changed` runs on every tick.
using PrintSelectionMaker =
    std::function<std::unique_ptr<PrintSelection>(const Form& page, const Callback& changed)>;

} // namespace quimbel
