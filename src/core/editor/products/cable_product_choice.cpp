/*
 * Checks the bases that choosing a cable product needs, the cable base first, and refuses with a
 * message about the first one not in use.
 */
#include "core/editor/products/cable_product_choice.h"

#include "core/editor/products/database_messages.h"
#include "core/editor/products/database_options.h"

namespace quimbel {

bool cableProductChoicePossible(bool cableBaseInUse, bool productBaseInUse)
{
    if (!cableBaseInUse) {
        MessageBaseCablesInactive();
        return false;
    }
    if (LireOptionZVCCable().UseMemeBaseZVB && !productBaseInUse) {
        MessageBaseProduitsInactive();
        return false;
    }
    return true;
}

} // namespace quimbel
