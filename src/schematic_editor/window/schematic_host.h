#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/schematic/schematic.h"
#include "schematic_editor/options/options.h"

namespace quimbel {
template <typename Host>
class BasicDialog;
}

namespace quimbel::zarvel {

/// The conductor types that the next wire and the next cable take.
struct TCourant {
    TCaracFil Fil;
    TCaracFil Cable;
};

/// What Zarvel's own tools, commands and dialogs see of a schematic's window.
class SchematicHost : public virtual EditorHost {
public:
    const TSchema& document() const override = 0;
    TSchema& documentWithoutUndo() override = 0;
    TOption& options() const override = 0;

    virtual TCourant& Courant() = 0;

    /// As `EditorHost::extension`, for those that are made from a SchematicHost.
    template <std::derived_from<Extension> T>
    T& extension()
    {
        return extensionOf<T>(*this);
    }
};

using SchematicEdit = Edit<SchematicHost>;
using SchematicTool = HostedTool<SchematicHost>;
using SchematicDialog = BasicDialog<SchematicHost>;

} // namespace quimbel::zarvel
