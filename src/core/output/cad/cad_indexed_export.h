#pragma once

#include "core/output/cad/cad_builder.h"

#include <QString>

namespace quimbel {

/// Each object of `list` on the builder's folio, painted with `how`, and a block named after
/// `word` and its index when `grouped`.
template <typename List, typename... How>
void exportIndexed(CadBuilder& builder, const List& list, const QString& word, bool grouped,
                   How... how)
{
    builder.setGrouped(grouped);
    for (const auto* object : list.onFolio(builder.folio())) {
        const QString name =
            grouped ? CadBuilder::blockName(word, list.indexOf(object)) : QString();
        builder.add(*object, name, how...);
    }
}

} // namespace quimbel
