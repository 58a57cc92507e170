#pragma once

#include "core/editor/tool_windows/row_view.h"
#include "core/model/object/object_list.h"

namespace quimbel {

class FolioDocument;
struct PaintOptions;
class TSetFolio;

struct LinkTree {
    std::vector<Row> rows;
    int errors = 0; ///< One per place, however many links are broken there.
};

/// The masters with their slaves and their broken links, then the slaves of these folios whose
/// master is gone.
LinkTree buildLinkTree(const FolioDocument& document, const Selection<const TSymbole>& masters,
                       const TSetFolio& folios, const PaintOptions& painting);

} // namespace quimbel
