/*
 * Exports the kinds of object that a cabinet folio holds to a CAD file, as a list of functions
 * that all take the same builder. Each function here reads the options, sets the layer and
 * grouping where it needs them, then hands the builder a painting callback for each object, or
 * passes the work to an exporter shared with other documents. The builder carries the document,
 * the folio and the current layer from one function to the next, so the order of the list is also
 * the order of the entities in the file.
 */
#include "core/output/cabinet/cabinet_cad_kinds.h"

#include "core/model/cabinet/cabinet.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/cabinet/duct_painter.h"
#include "core/render/cabinet/plate_painter.h"
#include "core/render/cabinet/rail_painter.h"
#include "core/render/cabinet/zone_and_table_painter.h"

namespace quimbel {
namespace {

// The cast is unchecked: the builder's document must be a TArmoire. registerCabinetKind sees to
// this by registering these exporters under that type.
const TArmoire& cabinetOf(const CadBuilder& builder)
{
    return static_cast<const TArmoire&>(builder.document());
}

/// The builder's context with the scale of its folio, which rails, ducts and plates take.
PaintContext atFolioScale(const CadBuilder& builder, const PaintContext& context)
{
    return onCabinetFolio(context, cabinetOf(builder), builder.folio());
}

void exportPlate(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    if (!option.Inclure.Support)
        return;
    const TFolioMK& folio = cabinetOf(builder).folioMK(builder.folio());
    // The layer stays set in the builder until the next setLayer, so it has to be chosen before
    // anything is painted.
    builder.setLayer(cadLayer(builder, option.LayerName.Support));
    builder.setGrouped(option.Grouper.Support);
    builder.addPainted(QStringLiteral("Support"), [&](const PaintContext& context) {
        DessinerSupportFolioMK(atFolioScale(builder, context), folio);
    });
}

void exportCabinetSupportSymbols(CadBuilder& builder)
{
    if (!builder.option().Inclure.SymboleSupport)
        return;
    const TFolio& folio = builder.document().folio(builder.folio());
    exportSupportSymbols(builder, folio.SymboleSupport, QStringLiteral("Symbole Support"));
}

void exportCabinetCurves(CadBuilder& builder)
{
    exportCurves(builder, QStringLiteral("Dessin Courbe"));
}

/// A wire-frame file shows the centre line whatever the option says: it costs one line.
RailAxis railAxisOf(const TCADOption& option)
{
    const bool shown = option.Qualite == TQualite::qFilaire || option.Inclure.AxeRail;
    return shown ? RailAxis::Shown : RailAxis::Hidden;
}

void exportRails(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const RailAxis axis = railAxisOf(option);
    // Grouping may still be on from the plate, so it is turned off here: each rail's entities then
    // go straight into the drawing, and the rail needs no block name.
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, option.LayerName.Rail));
    for (const TRail* rail : cabinetOf(builder).ListR.onFolio(builder.folio())) {
        builder.addPainted({}, [&](const PaintContext& context) {
            DessinerRail(atFolioScale(builder, context), *rail, axis);
        });
    }
}

void exportDucts(CadBuilder& builder)
{
    // Set again rather than taken over from the rails, so that this function does not depend on
    // what ran before it.
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Goulotte));
    for (const TGoulotte* duct : cabinetOf(builder).ListG.onFolio(builder.folio())) {
        builder.addPainted({}, [&](const PaintContext& context) {
            DessinerGoulotte(atFolioScale(builder, context), *duct);
        });
    }
}

/// Reserved zones keep a layer of their own, so that a CAD program can show or hide them apart
/// from the drawings.
void exportReservedZones(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const TListZoneReserve& zones = cabinetOf(builder).ListZr;
    builder.setGrouped(option.Grouper.ZoneReserve);
    builder.setLayer(cadLayer(builder, option.LayerName.ZoneReserve));
    for (const TZoneReserve* zone : zones.onFolio(builder.folio())) {
        // The number is the zone's index in the cabinet's whole list, not on the folio, so zones
        // of different folios ask for different names: the third zone of the list gives "Zone de
        // réserve_2".
        const QString name =
            option.Grouper.ZoneReserve
                ? CadBuilder::blockName(QStringLiteral("Zone de réserve"), zones.indexOf(zone))
                : QString();
        // Zones take the context as it comes, without the folio's scale that rails, ducts and the
        // plate need.
        builder.addPainted(
            name, [&](const PaintContext& context) { DessinerZoneReserve(context, *zone); });
    }
}

} // namespace

std::vector<CadKindExport> cabinetCadKinds()
{
    // Moving an entry changes the order in which entities are appended to the drawing.
    return {exportFrameAndTitleBlock,
            exportPlate,
            exportCabinetSupportSymbols,
            exportImages,
            exportDrawingsWithoutText,
            exportDrawingsWithText,
            exportCabinetCurves,
            exportRails,
            exportDucts,
            exportReservedZones,
            exportSymbols,
            exportTables,
            exportTexts};
}

} // namespace quimbel
