#include "core/model/cabinet/cabinet_merge.h"

#include "core/model/cabinet/cabinet.h"
#include "core/model/symbol/list/symbol_copies.h"

namespace quimbel {

void RefC_AjouterArmoire(const TArmoire& source, TArmoire& target, int folioShift)
{
    RefC_AjouterSchema(source.ListS, target.ListS, folioShift);
}

} // namespace quimbel
