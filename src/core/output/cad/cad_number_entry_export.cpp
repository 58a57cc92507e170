// Wire numbers and cable entries, whose painters say where files anchor their texts.

#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_wiring_kinds.h"
#include "core/render/wiring/cable_entry_painter.h"
#include "core/render/wiring/wire_painter.h"

namespace quimbel {

// Adds nothing when the job's painting settings turn number texts off.
void exportWireNumbers(CadBuilder& builder, const TSchema& schematic)
{
    if (!builder.job().painting.Numero_Texte)
        return;
    // Grouping is set on the builder that the kinds share, so it is switched off here whatever an
    // earlier kind chose; the numbers then need no block name.
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Numero));
    for (const TNumero* number : schematic.ListN.onFolio(builder.folio()))
        builder.add(*number, {});
}

void exportCableEntries(CadBuilder& builder, const TSchema& schematic)
{
    const bool grouped = builder.option().Grouper.EntreCable;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.EntreCable));
    for (const TEntreCable* entry : schematic.ListE.onFolio(builder.folio())) {
        // The index is the entry's place in the schematic's whole list, not on this folio, so
        // entries of different folios get different block names. Ungrouped entries pass an empty
        // name.
        const QString name = grouped ? CadBuilder::blockName(QStringLiteral("Entrée de câble"),
                                                             schematic.ListE.indexOf(entry))
                                     : QString();
        builder.add(*entry, name);
    }
}

} // namespace quimbel
