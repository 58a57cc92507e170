/*
 * Exports the kinds that belong to a schematic, from the wires to the terminal strips, in the
 * fixed order of `exportWiring`. Each step sets the builder's layer and grouping, then adds its
 * objects one by one or through `exportIndexed`. In wire-frame quality, wires and junctions bypass
 * their usual painters for a plain line and a plain circle. The builder keeps its settings between
 * steps, so those made for one kind are set back before the next.
 */
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/junction.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_indexed_export.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_wiring_kinds.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/canvas/shapes.h"
#include "core/render/terminal_strip/strip_painter.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"

namespace quimbel {
namespace {

bool isCustomDash(TStyloStyle style)
{
    return style == TStyloStyle::pPointPerso || style == TStyloStyle::pPointBiColor;
}

/// A wire-frame wire is one plain line whatever its style.
void exportPlainWire(CadBuilder& builder, const TFilBus& wire)
{
    builder.addPainted({}, [&](const PaintContext& context) {
        // Only the colour is taken from the wire's looks; the line's other pen settings stay at
        // their defaults.
        const TCaracFil& looks = looksOf(context.settings, wire);
        drawLine(context, toPointF(wire.A1), toPointF(wire.A2), {looks.Color});
    });
}

/// A custom dash is a block of its own of short strokes, named after the wire's index.
void exportWire(CadBuilder& builder, const TFilBus& wire, int index)
{
    // The looks are resolved from the job's settings, because this choice comes before any
    // painting context exists. Grouping is on for this wire alone and goes off again below, so the
    // next one starts ungrouped.
    const bool ownBlock = isCustomDash(looksOf(builder.job().painting, wire).StyleL);
    builder.setGrouped(ownBlock);
    builder.add(wire,
                ownBlock ? CadBuilder::blockName(QStringLiteral("Conducteur"), index) : QString());
    builder.setGrouped(false);
}

/// A wire-frame junction is the outline of its dot, without its straight-connection style.
void exportPlainJunction(CadBuilder& builder, const TJonction& junction)
{
    builder.addPainted({}, [&](const PaintContext& context) {
        const PaintSettings& settings = context.settings;
        // A junction set to `jcOption` follows the colour of the settings; otherwise it has its
        // own.
        const TColor color =
            junction.JC == TJonctionColor::jcOption ? settings.CouleurJonction : junction.Color;
        // A width of 3 with a coefficient of 1 gives a radius of 2 * 3 * 1 = 6.
        const double radius = 2 * junction.Width * settings.JonctionCoef;
        drawEllipse(context, squareAround(toPointF(junction.Pos), radius), {color});
    });
}

void exportJunctions(CadBuilder& builder, const TSchema& schematic)
{
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Jonction));
    const bool plain = builder.option().Qualite == TQualite::qFilaire;
    for (const TJonction* junction : schematic.ListJ.onFolio(builder.folio())) {
        if (plain)
            exportPlainJunction(builder, *junction);
        else
            builder.add(*junction, {});
    }
}

void exportWires(CadBuilder& builder, const TSchema& schematic)
{
    const TLayerName& layers = builder.option().LayerName;
    const QString wires = cadLayer(builder, layers.Fil);
    const QString cables = cadLayer(builder, layers.Cable);
    const bool plain = builder.option().Qualite == TQualite::qFilaire;
    builder.setGrouped(false);
    for (const TFilBus* wire : schematic.ListF.onFolio(builder.folio())) {
        // Wires and cables share one list, so the layer is chosen again for each object.
        builder.setLayer(wire->Tipe == TTipeCableFil::cable ? cables : wires);
        if (plain)
            exportPlainWire(builder, *wire);
        else
            exportWire(builder, *wire, schematic.ListF.indexOf(wire));
    }
}

/// Inside the block of a grouped strip, a grouped drawing of its header or terminals is a
/// block inserted there.
void exportStrips(CadBuilder& builder, const TSchema& schematic)
{
    const TCADOption::TGrouper& grouper = builder.option().Grouper;
    // Nested blocks arise only when both the strips and their drawings are grouped. In the other
    // cases `exportIndexed` handles the strips as it does other kinds.
    if (!grouper.Bornier || !grouper.DessinDst) {
        exportIndexed(builder, schematic.ListB, QStringLiteral("Bornier"), grouper.Bornier);
        return;
    }
    for (const TBornier* strip : schematic.ListB.onFolio(builder.folio())) {
        if (!strip->isDrawn())
            continue;
        builder.setGrouped(true);
        // The index counts in the schematic's whole list, so strips that are not drawn leave gaps
        // in the numbering and the names do not depend on the folio.
        const QString name =
            CadBuilder::blockName(QStringLiteral("Bornier"), schematic.ListB.indexOf(strip));
        builder.addPainted(name, [&](const PaintContext& context) {
            // The count runs on from the header drawings to the terminal drawings, so that no two
            // in one strip share an index: with two headers, they take 0 and 1 and the first
            // terminal takes 2.
            int index = 0;
            for (const auto* drawings : {&strip->LDstEnt, &strip->LDstBor}) {
                for (const TDessinDsT& drawing : *drawings)
                    exportHeldDrawing(builder, drawing, index++);
            }
            // The drawings have been exported above, so the strip itself is painted for its texts
            // alone.
            paint(context, *strip, Pass::Texts);
        });
    }
    builder.setGrouped(false);
}

} // namespace

void exportWiring(CadBuilder& builder, const TSchema& schematic)
{
    const TCADOption& option = builder.option();
    const TLayerName& layers = option.LayerName;
    exportWires(builder, schematic);

    // Cable definitions and junctions are never grouped.
    builder.setLayer(cadLayer(builder, layers.DefCable));
    // These four settings are for the cable definitions and are set back right after them. Without
    // that, the junctions and all later kinds would inherit their fills, arc segments and
    // outlines.
    builder.setPaperFills(option.Inclure.DefCableFondBlanc);
    builder.setArcSegments(option.NbSegment.Cercle);
    builder.setOwnFillColours(true);
    builder.setOutlines(CadBuilder::Outlines::Plain);
    exportIndexed(builder, schematic.ListDCa, QStringLiteral("DefCable"), false);
    builder.setOutlines(CadBuilder::Outlines::Painted);
    builder.setOwnFillColours(false);
    builder.setArcSegments(0);
    builder.setPaperFills(true);
    exportJunctions(builder, schematic);
    exportWireNumbers(builder, schematic);

    builder.setLayer(cadLayer(builder, layers.RenvoiF));
    exportIndexed(builder, schematic.ListR, QStringLiteral("Renvoi de folio"),
                  option.Grouper.RenvoiF);
    exportCableEntries(builder, schematic);
    builder.setLayer(cadLayer(builder, layers.Bornier));
    exportStrips(builder, schematic);
}

} // namespace quimbel
