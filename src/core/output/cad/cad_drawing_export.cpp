#include "core/model/document/folio_document.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_picture_export.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/table/table_painter.h"

namespace quimbel {
namespace {

/// Each object of the builder's folio, as a block named after its kind when grouped.
void exportList(CadBuilder& builder, const auto& list, const QString& kind, auto... how)
{
    for (const auto* object : list.onFolio(builder.folio()))
        builder.add(*object, kind, how...);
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

    builder.setGrouped(option.Grouper.DessinDst);
    builder.setLayer(cadLayer(builder, layers.DessinDst));
    exportList(builder, document.ListDst, QStringLiteral("Dessin"));

    builder.setGrouped(option.Grouper.DessinDat);
    builder.setLayer(cadLayer(builder, layers.DessinDat));
    exportList(builder, document.ListDat, QStringLiteral("DessinTexte"));

    builder.setGrouped(option.Grouper.DessinDcb);
    builder.setLayer(cadLayer(builder, layers.DessinDcb));
    exportList(builder, document.ListDcb, QStringLiteral("Courbe"));

    exportSymbols(builder);
}

void exportTablesAndTexts(CadBuilder& builder)
{
    const TCADOption& option = builder.option();
    const TLayerName& layers = option.LayerName;
    const FolioDocument& document = builder.document();

    builder.setGrouped(option.Grouper.Tableau);
    builder.setLayer(cadLayer(builder, layers.Tableau));
    exportList(builder, document.ListTab, QStringLiteral("Tableau"));

    builder.setGrouped(false);
    builder.setLayer(cadLayer(builder, layers.Texte));
    exportList(builder, document.ListT, QStringLiteral("Texte"));
    builder.setLayer(cadLayer(builder, layers.ZoneTexte));
    exportList(builder, document.ListZt, QStringLiteral("ZoneTexte"));
}

} // namespace quimbel
