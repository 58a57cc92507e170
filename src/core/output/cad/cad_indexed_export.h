#pragma once

#include "core/output/cad/cad_builder.h"

#include <QString>

namespace quimbel {

/// The block of a grouped object is named by its kind's word, "_" and the object's index in the
/// document's list of its kind, so that a name in the file leads back to the object.
inline QString indexedBlockName(const QString& word, int index)
{
    return word + '_' + QString::number(index);
}

/// Each object of `list` on the builder's folio, painted with `how`, and a block named after
/// `word` and its index when `grouped`.
template <typename List, typename... How>
void exportIndexed(CadBuilder& builder, const List& list, const QString& word, bool grouped,
                   How... how)
{
    builder.setGrouped(grouped);
    for (const auto* object : list.onFolio(builder.folio())) {
        const QString name = grouped ? indexedBlockName(word, list.indexOf(object)) : QString();
        builder.add(*object, name, how...);
    }
}

} // namespace quimbel
