#pragma once

#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/editing/target.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/table/table_tools.h"
#include "core/editor/tools/text/text_handlers.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace quimbel {

/// Sets an editor's delete tool. The first object hit decides: the editor's own kinds in their
/// order, then the text zones, notes, drawings, images and tables that every folio editor has,
/// then `beforeTitleBlock`, and the title block last.
template <typename Order>
void setDeleteTool(typename Order::EditorHostType& host, std::vector<typename Order::Handler> own,
                   const std::vector<typename Order::Handler>& beforeTitleBlock = {})
{
    using Handler = typename Order::Handler;
    const std::vector<Handler> everyFolio{
        deleteTextZone, Order::onHover(deleteNote), deleteDrawing, deleteCurve,
        deleteImage,    Order::onPress(deleteNote), deleteTable,
    };
    const std::vector<Handler> titleBlock{
        Order::onHover(deleteTitleBlockText),
        deleteTitleBlockImage,
        deleteTitleBlockDrawing,
        Order::onPress(deleteTitleBlockText),
    };
    std::vector<Handler> handlers = std::move(own);
    for (const std::vector<Handler>* part : {&everyFolio, &beforeTitleBlock, &titleBlock})
        handlers.insert(handlers.end(), part->begin(), part->end());
    host.setTool(std::make_unique<DeleteTool>(host, Order::inOrder(host, std::move(handlers))));
}

} // namespace quimbel
