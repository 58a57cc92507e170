#pragma once

#include "core/editor/tools/block/block_rules.h"
#include "core/editor/tools/block/selection_tool.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

class EditorHost;

class SaveBlockTool : public SelectionTool {
public:
    SaveBlockTool(EditorHost& host, BlockRules rules);

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;
    void selectedNothing() override {}

    BlockRules rules_;
};

/// Hangs the block of that file on the pointer. A file that cannot be read is an Error.
void placeBlockFile(EditorHost& host, const BlockRules& rules, const QString& path,
                    const QString& operation = tr("Copier le bloc"));
/// Asks for the file first.
void Btn_BlockOuvrir(EditorHost& host, const BlockRules& rules);

} // namespace quimbel
