/*
 * Adds a folio's images, drawings, curves, tables and texts to the builder, on the layers that
 * cadLayer gives and, where the options ask, as named blocks. Layer, grouping and outline mode are
 * state of the builder that outlasts a call, so they must be set before adding and put back where
 * a later step relies on them. Tables are the involved case: cells and borders switch layers while
 * being painted, and a border can become a block of its own through exportHeldDrawing.
 */
#include "core/model/document/folio_document.h"
#include "core/model/table/table.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_indexed_export.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_picture_export.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/table/table_painter.h"

namespace quimbel {
namespace {

/// A dimension that is its text alone hangs it from its top-left corner, as the screen does,
/// rather than centring it over a dimension line that is not drawn.
void addDimensionText(CadBuilder& builder, const TDessinDaT& dimension, const QString& name)
{
    builder.addPainted(name, [&](const PaintContext& context) {
        PlacedText text = placedText(context, dimension);
        text.align = alignLeft;
        drawText(context, text);
    });
}

} // namespace

void exportDrawingsWithText(CadBuilder& builder)
{
    const FolioDocument& document = builder.document();
    const auto& drawings = document.ListDat;
    const bool grouped = builder.option().Grouper.DessinDat;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDat));
    for (const TDessinDaT* drawing : drawings.onFolio(builder.folio())) {
        // A dimension style in the document sends even these dimensions through the ordinary path.
        const bool textOnly = drawing->IsCotationSimpleOuAvecLigne() && !document.dimensionStyle();
        // The number in the name is the position in the document's whole list, not on the folio,
        // so drawings of different folios do not share one.
        const QString name =
            grouped ? CadBuilder::blockName(QStringLiteral("Dessin Dat"), drawings.indexOf(drawing))
                    : QString();
        if (textOnly)
            addDimensionText(builder, *drawing, name);
        else
            builder.add(*drawing, name);
    }
}

void exportCurves(CadBuilder& builder, const QString& blockWord)
{
    const auto& curves = builder.document().ListDcb;
    const bool grouped = builder.option().Grouper.DessinDcb;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDcb));
    builder.setOutlines(CadBuilder::Outlines::ArrowHeads);
    for (const TDessinCourbe* curve : curves.onFolio(builder.folio())) {
        const QString name =
            grouped ? CadBuilder::blockName(blockWord, curves.indexOf(curve)) : QString();
        builder.add(continuousCurve(*curve), name);
    }
    // The builder goes on to other kinds after the curves, and they would otherwise inherit the
    // arrow-head mode.
    builder.setOutlines(CadBuilder::Outlines::Painted);
}

namespace {

/// The texts of the cells are text zones, on the layer of text zones; the title and the borders
/// lie on the table's layer.
struct TableLayers {
    QString table, cells;
};

// The two names can differ only when layers go by kind; in the other modes cadLayer ignores the
// kind and gives the same name twice.
TableLayers tableLayersOf(const CadBuilder& builder)
{
    const TLayerName& layers = builder.option().LayerName;
    return {cadLayer(builder, layers.Tableau), cadLayer(builder, layers.ZoneTexte)};
}

// The table's own texts are painted before any layer is set here, so they take the one in force,
// which exportTables chose. Each cell ends on the table's layer again, so that what follows the
// last cell starts there too.
void paintTable(CadBuilder& builder, const PaintContext& context, const TTableau& table)
{
    const TableLayers layers = tableLayersOf(builder);
    paint(context, table, Pass::Texts);
    // Inside the table's block, a grouped border is a block inserted there.
    const TCADOption::TGrouper& grouper = builder.option().Grouper;
    // Both options must be on; in the other cases that reach this method, the borders are painted
    // straight in with the cells.
    const bool bordersApart = grouper.Tableau && grouper.DessinDst;
    for (int index = 0; index < std::ssize(table.ListCase); ++index) {
        const TCase& cell = table.ListCase[index];
        builder.setLayer(layers.cells);
        paint(context, cell.ZText);
        builder.setLayer(layers.table);
        for (const TSens side : cellSides) {
            if (bordersApart)
                exportHeldDrawing(builder, cell.Bordure[side], index);
            else
                paint(context, cell.Bordure[side]);
        }
    }
}

/// When drawings are grouped and the table is not, each border is a drawing of its own.
void exportTable(CadBuilder& builder, const TTableau& table, int index)
{
    const TCADOption::TGrouper& grouper = builder.option().Grouper;
    // One painted call handles three of the four option pairs: neither grouped, the table only, or
    // both. Ungrouped tables with grouped drawings go on below, where no table block exists to
    // hold the borders' blocks.
    if (grouper.Tableau || !grouper.DessinDst) {
        builder.setGrouped(grouper.Tableau);
        builder.addPainted(
            grouper.Tableau ? CadBuilder::blockName(QStringLiteral("Tableau"), index) : QString(),
            [&](const PaintContext& context) { paintTable(builder, context, table); });
        return;
    }
    const TableLayers layers = tableLayersOf(builder);
    builder.setGrouped(false);
    // The order is that of paintTable: the table's texts, then for each cell its text and its
    // borders.
    builder.add(table, {}, Pass::Texts);
    for (int cell = 0; cell < std::ssize(table.ListCase); ++cell) {
        builder.setGrouped(false);
        builder.setLayer(layers.cells);
        builder.add(table.ListCase[cell].ZText, {});
        builder.setLayer(layers.table);
        for (const TSens side : cellSides)
            exportHeldDrawing(builder, table.ListCase[cell].Bordure[side], cell);
    }
}

} // namespace

// Grouping is left off, whatever it was before, so a caller that wants a block next must turn it
// on again; the layer is put back.
void exportHeldDrawing(CadBuilder& builder, const TDessinDsT& drawing, int index)
{
    // The drawing lies on its holder's layer, its block's insert on the layer of drawings.
    const QString holderLayer = builder.layer();
    builder.setGrouped(true);
    builder.addPainted(CadBuilder::blockName(QStringLiteral("Dessin Dst"), index),
                       [&](const PaintContext& context) {
                           paint(context, drawing);
                           // This comes after the painting and still inside the callback: set
                           // earlier, it would move the drawing itself off its holder's layer.
                           builder.setLayer(
                               cadLayer(builder, builder.option().LayerName.DessinDst));
                       });
    builder.setGrouped(false);
    builder.setLayer(holderLayer);
}

void exportImages(CadBuilder& builder)
{
    // Images have no grouping option here; this clears what an earlier exporter may have left on.
    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Image));
    for (const TLogoQH* logo : builder.document().ListLo.onFolio(builder.folio()))
        addPicture(builder, *logo, logoBox(*logo), logo->Prop_Garder);
}

void exportDrawingsWithoutText(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    builder.setLayer(cadLayer(builder, option.LayerName.DessinDst));
    exportIndexed(builder, builder.document().ListDst, QStringLiteral("Dessin Dst"),
                  option.Grouper.DessinDst);
}

// Each step sets its own layer before adding, so none relies on the one that the step before left.
void exportDrawings(CadBuilder& builder)
{
    exportImages(builder);
    exportDrawingsWithoutText(builder);
    exportDrawingsWithText(builder);
    exportCurves(builder, QStringLiteral("Dessin Dcb"));
}

void exportTables(CadBuilder& builder)
{
    const FolioDocument& document = builder.document();
    builder.setLayer(cadLayer(builder, builder.option().LayerName.Tableau));
    for (const TTableau* table : document.ListTab.onFolio(builder.folio()))
        exportTable(builder, *table, document.ListTab.indexOf(table));
}

// Texts and text zones are passed on as ungrouped, whatever the grouping options say.
void exportTexts(CadBuilder& builder)
{
    const TLayerName& layers = builder.option().LayerName;
    const FolioDocument& document = builder.document();
    builder.setLayer(cadLayer(builder, layers.Texte));
    exportIndexed(builder, document.ListT, QStringLiteral("Texte"), false);
    builder.setLayer(cadLayer(builder, layers.ZoneTexte));
    exportIndexed(builder, document.ListZt, QStringLiteral("ZoneTexte"), false);
}

} // namespace quimbel
