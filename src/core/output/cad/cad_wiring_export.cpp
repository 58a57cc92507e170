#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/terminal_strip/strip_painter.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"

namespace quimbel {
namespace {

void exportEach(CadBuilder& builder, const auto& list, const QString& kind)
{
    for (const auto* object : list.onFolio(builder.folio()))
        builder.add(*object, kind);
}

void exportWires(CadBuilder& builder, const TSchema& schematic)
{
    const TLayerName& layers = builder.option().LayerName;
    const QString wires = cadLayer(builder, layers.Fil);
    const QString cables = cadLayer(builder, layers.Cable);
    builder.setGrouped(false);
    for (const TFilBus* wire : schematic.ListF.onFolio(builder.folio())) {
        builder.setLayer(wire->Tipe == TTipeCableFil::cable ? cables : wires);
        builder.add(*wire, {});
    }
}

} // namespace

void exportWiring(CadBuilder& builder, const TSchema& schematic)
{
    const TCADOption& option = builder.option();
    const TLayerName& layers = option.LayerName;
    exportWires(builder, schematic);

    builder.setLayer(cadLayer(builder, layers.DefCable));
    builder.setPaperFills(option.Inclure.DefCableFondBlanc);
    exportEach(builder, schematic.ListDCa, QStringLiteral("DefCable"));
    builder.setPaperFills(true);
    builder.setLayer(cadLayer(builder, layers.Jonction));
    exportEach(builder, schematic.ListJ, QStringLiteral("Jonction"));
    exportWireNumbers(builder, schematic);

    builder.setGrouped(option.Grouper.RenvoiF);
    builder.setLayer(cadLayer(builder, layers.RenvoiF));
    exportEach(builder, schematic.ListR, QStringLiteral("Renvoi"));

    exportCableEntries(builder, schematic);

    builder.setGrouped(option.Grouper.Bornier);
    builder.setLayer(cadLayer(builder, layers.Bornier));
    exportEach(builder, schematic.ListB, QStringLiteral("Bornier"));
}

} // namespace quimbel
