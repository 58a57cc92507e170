#include "core/render/cabinet/cabinet_folio_painter.h"

#include "core/model/cabinet/cabinet.h"
#include "core/model/folio/frame_marks.h"
#include "core/render/cabinet/duct_painter.h"
#include "core/render/cabinet/plate_painter.h"
#include "core/render/cabinet/zone_and_table_painter.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/cad_background_painter.h"
#include "core/render/folio/folio_lists.h"

namespace quimbel {
namespace {

void paintFrame(const PaintContext& context, const TFolio& folio, CabinetPaintKind kind)
{
    if (kind == CabinetPaintKind::CadreRepereTextes) {
        const FrameMarks marks = frameMarks(folio);
        paintEach(context, marks.LTex);
        paintEach(context, marks.LDst);
        return;
    }
    for (const FrameMarks& ruler : {horizontalRulerMarks(folio), verticalRulerMarks(folio)}) {
        paintEach(context, ruler.LDst);
        paintEach(context, ruler.LTex);
    }
}

void paintTitleBlock(const PaintContext& context, const TFolio& folio)
{
    paintEach(context, folio.LCartoucheLog);
    paintEach(context, folio.LCartoucheDst);
    for (const TTexte& text : folio.LCartoucheTex) {
        if (text.IsAttributVisible())
            paintUnlessLeftOut(context, text);
    }
}

void paintSupportSymbols(const PaintContext& context, const TFolio& folio, PaintedParts parts)
{
    for (const TSymboleSupport& support : folio.SymboleSupport) {
        if (support.Visible)
            paintUnlessLeftOut(context, support.Symbole, Pass::Whole, parts);
    }
}

void paintSheetKind(const PaintContext& context, const TFolioMK& folio, CabinetPaintKind kind,
                    const CabinetLayers& layers)
{
    using enum CabinetPaintKind;
    switch (kind) {
    case DxfDwgAP:
        return DessinerDxfDwgAP(context, folio);
    case CadreRepere:
    case CadreRepereTextes:
        return paintFrame(context, folio, kind);
    case Cartouche:
        return paintTitleBlock(context, folio);
    case Support:
        return DessinerSupportFolioMK(context, folio, layers.plateOffset);
    case SymboleAP:
        return paintSupportSymbols(context, folio, layers.supportSymbols);
    default:
        return;
    }
}

void paintListKind(const PaintContext& context, const TArmoire& cabinet, CabinetPaintKind kind,
                   const CabinetLayers& layers)
{
    using enum CabinetPaintKind;
    switch (kind) {
    case ImageAP:
        return paint(context, cabinet.NewImageAP);
    case Rail:
        return paintOnFolioWith(context, cabinet.ListR,
                                [&](const PaintContext& on, const TRail& rail) {
                                    DessinerRail(on, rail, layers.railAxis);
                                });
    case Goulotte:
        return paintOnFolioWith(context, cabinet.ListG, DessinerGoulotte);
    case ZoneReserve:
        return paintOnFolioWith(context, cabinet.ListZr, DessinerZoneReserve);
    case Symbole:
        return paintOnFolio(context, cabinet.ListS, Pass::Whole, PaintedParts{});
    case Image:
        return paintOnFolio(context, cabinet.ListLo);
    case DessinDsT:
        return paintOnFolio(context, cabinet.ListDst);
    case DessinDaT:
        return paintOnFolio(context, cabinet.ListDat);
    case Courbe:
        return paintOnFolio(context, cabinet.ListDcb);
    case Tableau:
        return paintOnFolioWith(
            context, cabinet.ListTab,
            [](const PaintContext& on, const TTableau& table) { DessinerTableauMK(on, table, 0); });
    case Texte:
        return paintOnFolio(context, cabinet.ListT);
    case ZoneTexte:
        return paintOnFolio(context, cabinet.ListZt);
    case Note:
        return paintOnFolio(context, cabinet.ListZn);
    default:
        return;
    }
}

} // namespace

void paintCabinetKind(const PaintContext& context, const TArmoire& cabinet, CabinetPaintKind kind,
                      const CabinetLayers& layers)
{
    if (!cabinet.FolioValide(context.folio))
        return;
    paintSheetKind(context, cabinet.folioMK(context.folio), kind, layers);
    paintListKind(context, cabinet, kind, layers);
}

PaintContext onCabinetFolio(const PaintContext& context, const TArmoire& cabinet, int folio)
{
    PaintContext onFolio = context;
    onFolio.document = &cabinet;
    onFolio.folio = folio;
    onFolio.folioScale = cabinet.EchelleFolio(folio);
    return onFolio;
}

void paintCabinetFolio(const PaintContext& context, const TArmoire& cabinet, int folio,
                       const CabinetLayers& layers)
{
    if (!cabinet.FolioValide(folio))
        return;
    const PaintContext onFolio = onCabinetFolio(context, cabinet, folio);
    for (const CabinetPaintKind kind : layers.order)
        paintCabinetKind(onFolio, cabinet, kind, layers);
}

} // namespace quimbel
