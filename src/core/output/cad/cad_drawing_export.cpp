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

/// As on the schematic's screen, a dimension is its text alone, unless the document draws
/// dimensions.
void exportDrawingsWithText(CadBuilder& builder)
{
    const FolioDocument& document = builder.document();
    const auto& drawings = document.ListDat;
    const bool grouped = builder.option().Grouper.DessinDat;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDat));
    for (const TDessinDaT* drawing : drawings.onFolio(builder.folio())) {
        const bool textOnly = drawing->IsCotationSimpleOuAvecLigne() && !document.dimensionStyle();
        const QString name =
            grouped ? CadBuilder::blockName(QStringLiteral("Dessin Dat"), drawings.indexOf(drawing))
                    : QString();
        builder.add(*drawing, name, textOnly ? Pass::Texts : Pass::Whole);
    }
}

void exportCurves(CadBuilder& builder)
{
    const auto& curves = builder.document().ListDcb;
    const bool grouped = builder.option().Grouper.DessinDcb;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDcb));
    builder.setOutlines(CadBuilder::Outlines::ArrowHeads);
    for (const TDessinCourbe* curve : curves.onFolio(builder.folio())) {
        const QString name =
            grouped ? CadBuilder::blockName(QStringLiteral("Dessin Dcb"), curves.indexOf(curve))
                    : QString();
        builder.add(continuousCurve(*curve), name);
    }
    builder.setOutlines(CadBuilder::Outlines::Painted);
}

/// When drawings are grouped and the table is not, each border is a drawing of its own.
void exportTable(CadBuilder& builder, const TTableau& table, int index)
{
    const TCADOption::TGrouper& grouper = builder.option().Grouper;
    if (grouper.Tableau || !grouper.DessinDst) {
        builder.setGrouped(grouper.Tableau);
        builder.add(table, grouper.Tableau ? CadBuilder::blockName(QStringLiteral("Tableau"), index)
                                           : QString());
        return;
    }
    builder.setGrouped(false);
    builder.add(table, {}, Pass::Texts);
    for (int cell = 0; cell < std::ssize(table.ListCase); ++cell) {
        builder.setGrouped(false);
        builder.add(table.ListCase[cell].ZText, {});
        for (const TSens side : cellSides)
            exportHeldDrawing(builder, table.ListCase[cell].Bordure[side], cell);
    }
}

} // namespace

void exportHeldDrawing(CadBuilder& builder, const TDessinDsT& drawing, int index)
{
    builder.setGrouped(true);
    builder.add(drawing, CadBuilder::blockName(QStringLiteral("Dessin Dst"), index));
    builder.setGrouped(false);
}

void exportDrawingsAndSymbols(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const TLayerName& layers = option.LayerName;
    const FolioDocument& document = builder.document();

    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, layers.Image));
    for (const TLogoQH* logo : document.ListLo.onFolio(builder.folio()))
        addPicture(builder, *logo, logoBox(*logo), logo->Prop_Garder);

    builder.setLayer(cadLayer(builder, layers.DessinDst));
    exportIndexed(builder, document.ListDst, QStringLiteral("Dessin Dst"),
                  option.Grouper.DessinDst);
    exportDrawingsWithText(builder);
    exportCurves(builder);

    exportSymbols(builder);
}

void exportTablesAndTexts(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const TLayerName& layers = option.LayerName;
    const FolioDocument& document = builder.document();

    builder.setLayer(cadLayer(builder, layers.Tableau));
    for (const TTableau* table : document.ListTab.onFolio(builder.folio()))
        exportTable(builder, *table, document.ListTab.indexOf(table));

    builder.setLayer(cadLayer(builder, layers.Texte));
    exportIndexed(builder, document.ListT, QStringLiteral("Texte"), false);
    builder.setLayer(cadLayer(builder, layers.ZoneTexte));
    exportIndexed(builder, document.ListZt, QStringLiteral("ZoneTexte"), false);
}

} // namespace quimbel
