/*
 * Loads a shipped schematic for the transfer tests and finds in it a symbol whose single product
 * can be looked up.
 */
#include "product_example.h"

#include "core/foundation/desktop/shipped_data.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"

namespace quimbel::zarvel {

TSchema shippedProductExample()
{
    TSchema example = readSchematic(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs");
    example.FileName = test::scratchPath("demarrage.kvs");
    return example;
}

// The result points into schema.ListS, so it holds only while that list lives unchanged.
const TSymbole* firstWithOneProduct(const TSchema& schema)
{
    for (const TSymbole& symbol : schema.ListS) {
        if (symbol.LPd.size() == 1 && symbol.LPd[0].StateIsCorrect() && symbol.VueArmoire.APlacer)
            return &symbol;
    }
    return nullptr;
}

} // namespace quimbel::zarvel
