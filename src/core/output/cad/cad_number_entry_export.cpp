// Wire numbers and cable entries, whose texts hang from their top or their foot by where they
// point.

#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/render/wiring/cable_entry_painter.h"
#include "core/render/wiring/wire_painter.h"

namespace quimbel {
namespace {

constexpr int upright = 90;

/// A level number above its wire, and an upright one left of it, stand on their foot.
cad::VAlign numberRow(const TNumero& number)
{
    if (number.Police.Angle == 0)
        return number.Sens == TSens::bas ? cad::VAlign::Top : cad::VAlign::Bottom;
    if (number.Police.Angle == upright && number.Sens == TSens::gauche)
        return cad::VAlign::Bottom;
    return cad::VAlign::Top;
}

/// The text of a bus mark stands on its foot beside a level mark, and hangs beside an upright one.
cad::VAlign entryRow(const TEntreCable& entry)
{
    const bool level = entry.Sens == TSens::droite || entry.Sens == TSens::gauche;
    return entry.IsBus() && level ? cad::VAlign::Bottom : cad::VAlign::Top;
}

} // namespace

void exportWireNumbers(CadBuilder& builder, const TSchema& schematic)
{
    if (!builder.job().painting.Numero_Texte)
        return;
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Numero));
    for (const TNumero* number : schematic.ListN.onFolio(builder.folio())) {
        builder.setTextRow(numberRow(*number));
        builder.add(*number, {});
    }
    builder.setTextRow(cad::VAlign::Top);
}

void exportCableEntries(CadBuilder& builder, const TSchema& schematic)
{
    const bool grouped = builder.option().Grouper.EntreCable;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.EntreCable));
    for (const TEntreCable* entry : schematic.ListE.onFolio(builder.folio())) {
        const QString name = grouped ? CadBuilder::blockName(QStringLiteral("Entrée de câble"),
                                                             schematic.ListE.indexOf(entry))
                                     : QString();
        builder.setTextRow(entryRow(*entry));
        builder.add(*entry, name);
    }
    builder.setTextRow(cad::VAlign::Top);
}

} // namespace quimbel
