/*
 * Registers the schematic's painters, then adds the TSchema entry to the document exports: the CAD
 * steps, run over a builder, and the maker of PDF links.
 */
#include "core/output/schematic/schematic_kind.h"

#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_wiring_kinds.h"
#include "core/output/document_exports.h"
#include "core/render/wiring/schematic_painting.h"

namespace quimbel {

void registerSchematicKind()
{
    registerSchematicPainting();
    documentExports().add<TSchema>({
        .cadKinds = {exportSheet, exportDrawings, exportSymbols,
                     [](CadBuilder& builder) {
                         // exportWiring needs the schematic itself, so this step alone is a lambda
                         // that narrows the builder's document first.
                         exportWiring(builder, *asSchematic(&builder.document()));
                     },
                     exportTables, exportTexts},
        .pdfLinks =
            [](const FolioDocument& document, const PrintStyle& style, LinkChoices choices) {
                return std::make_unique<ActiveLinks>(*asSchematic(&document), style, choices);
            },
    });
}

} // namespace quimbel
