#include "core/model/document/folio_document.h"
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

constexpr int topLeft = 1;

/// As on the schematic's screen, a dimension is its text alone, unless the document draws
/// dimensions.
void exportDrawingsWithText(CadBuilder& builder)
{
    const FolioDocument& document = builder.document();
    const auto& drawings = document.ListDat;
    const bool grouped = builder.option().Grouper.DessinDat;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDat));
    builder.setTextForm({.multiLine = true, .attachment = topLeft});
    for (const TDessinDaT* drawing : drawings.onFolio(builder.folio())) {
        const bool textOnly = drawing->IsCotationSimpleOuAvecLigne() && !document.dimensionStyle();
        const QString name =
            grouped ? indexedBlockName(QStringLiteral("Dessin Dat"), drawings.indexOf(drawing))
                    : QString();
        builder.add(*drawing, name, textOnly ? Pass::Texts : Pass::Whole);
    }
    builder.setTextForm({});
}

void exportCurves(CadBuilder& builder)
{
    const auto& curves = builder.document().ListDcb;
    const bool grouped = builder.option().Grouper.DessinDcb;
    builder.setGrouped(grouped);
    builder.setLayer(cadLayer(builder, builder.option().LayerName.DessinDcb));
    for (const TDessinCourbe* curve : curves.onFolio(builder.folio())) {
        const QString name =
            grouped ? indexedBlockName(QStringLiteral("Dessin Dcb"), curves.indexOf(curve))
                    : QString();
        builder.add(continuousCurve(*curve), name);
    }
}

} // namespace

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
    exportIndexed(builder, document.ListTab, QStringLiteral("Tableau"), option.Grouper.Tableau);

    builder.setLayer(cadLayer(builder, layers.Texte));
    exportIndexed(builder, document.ListT, QStringLiteral("Texte"), false);
    builder.setLayer(cadLayer(builder, layers.ZoneTexte));
    exportIndexed(builder, document.ListZt, QStringLiteral("ZoneTexte"), false);
}

} // namespace quimbel
