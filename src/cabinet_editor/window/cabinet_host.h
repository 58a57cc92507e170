#pragma once

#include "cabinet_editor/options/options.h"
#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/cabinet/cabinet.h"

namespace quimbel {
template <typename Host>
class BasicDialog;
} // namespace quimbel

namespace quimbel::mokran {

/// What the cabinet editor's own tools, commands and dialogs see of a cabinet's window.
class CabinetHost : public virtual EditorHost {
public:
    const TArmoire& document() const override = 0;
    TArmoire& documentWithoutUndo() override = 0;
    TOption& options() const override = 0;

    /// As `EditorHost::extension`, for those that are made from a CabinetHost.
    template <std::derived_from<Extension> T>
    T& extension()
    {
        return extensionOf<T>(*this);
    }
};

using CabinetEdit = Edit<CabinetHost>;
using CabinetTool = HostedTool<CabinetHost>;
using CabinetDialog = BasicDialog<CabinetHost>;

} // namespace quimbel::mokran
