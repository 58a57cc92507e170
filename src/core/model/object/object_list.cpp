#include "core/model/object/object_list.h"

#include "core/foundation/error.h"

namespace quimbel {

void throwBadIndex(int index)
{
    throw Error(tr("Indice de liste hors limites (%1)").arg(index));
}

int IndexSuivant(int index, int count)
{
    if (index == count - 1)
        return 0;
    return index == count ? 1 : index + 1;
}

int IndexPrecedent(int index, int count)
{
    return index == 0 ? count - 1 : index - 1;
}

} // namespace quimbel
