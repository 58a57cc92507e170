#pragma once

#include "core/editor/panels/symbol_preview.h"
#include "core/widgets/form/form.h"

#include <QSize>

namespace quimbel {

/// How a symbol dialog shows its symbol.
struct DialogPreviewLook {
    QSize size;
    SymbolPreview::Look look;
    SymbolPreview::ZoomRange zoom;
};

/// The preview of a symbol dialog, with the grid's step and the zoom buttons under it.
SymbolPreview* addDialogPreview(const Form& column, const PaintOptions& options,
                                const DialogPreviewLook& look);

} // namespace quimbel
