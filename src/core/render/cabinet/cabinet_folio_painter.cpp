/*
 * Paints a cabinet folio layer by layer. paintCabinetFolio binds the context to the folio through
 * onCabinetFolio, then hands each kind of the order to paintCabinetKind. That one goes through
 * three switches: the parts of the sheet, the split layers of a print, and the cabinet's lists.
 * Each kind has its case in just one of them, so a new kind needs one case in the right switch.
 * What varies travels in the context and the layers, and nothing is kept between calls.
 */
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

// The two frame kinds differ in their source as well as their order: CadreRepereTextes takes the
// single set of frameMarks, the other kind takes two separate rulers and finishes the horizontal
// one before the vertical one.
void paintFrame(const PaintContext& context, const TFolio& folio, CabinetPaintKind kind)
{
    if (kind == CabinetPaintKind::CadreRepereTextes) {
        const FrameMarks marks = frameMarks(folio);
        paintEach(context, marks.LTex);
        paintEach(context, marks.LDst);
        return;
    }
    // The braced list holds both results until the loop ends, so the reference to each ruler stays
    // good.
    for (const FrameMarks& ruler : {horizontalRulerMarks(folio), verticalRulerMarks(folio)}) {
        paintEach(context, ruler.LDst);
        paintEach(context, ruler.LTex);
    }
}

// The texts come last so that they lie over the two other lists. Those whose attribute is hidden
// are skipped.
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

// ListDat mixes several types of drawing. The filter on Tipe picks one of them and the pass picks
// its graphics or its texts, so an order can put, say, BlocCadre and BlocTexte at different
// depths.
void paintCaptioned(const PaintContext& context, const TListDat& list, TDessinAvecTexte type,
                    Pass pass)
{
    for (const TDessinDaT* drawing : list.onFolio(context.folio)) {
        if (drawing->Tipe == type)
            paintUnlessLeftOut(context, *drawing, pass);
    }
}

// The pass reaches DessinerTableauMK unchanged.
void paintTables(const PaintContext& context, const TArmoire& cabinet, int pass)
{
    paintOnFolioWith(context, cabinet.ListTab,
                     [pass](const PaintContext& on, const TTableau& table) {
                         DessinerTableauMK(on, table, pass);
                     });
}

/// The layers of the print order that split one family into its graphics and its texts.
bool paintSplitKind(const PaintContext& context, const TArmoire& cabinet, CabinetPaintKind kind,
                    const CabinetLayers& layers)
{
    using enum CabinetPaintKind;
    using enum TDessinAvecTexte;
    // Pass numbers of DessinerTableauMK. The undivided Tableau layer in paintListKind uses 0
    // instead.
    constexpr int tableCells = 4;
    constexpr int tableTitle = 1;
    const TListDat& drawings = cabinet.ListDat;
    switch (kind) {
    case SymboleContour:
        paintOnFolio(context, cabinet.ListS, Pass::Graphics, layers.symbols);
        return true;
    case SymboleTexte:
        paintOnFolio(context, cabinet.ListS, Pass::Texts, layers.symbols);
        return true;
    case BlocCadre:
        paintCaptioned(context, drawings, dat_fct, Pass::Graphics);
        return true;
    case BlocTexte:
        paintCaptioned(context, drawings, dat_fct, Pass::Texts);
        return true;
    case FlecheSimpleFleche:
        paintCaptioned(context, drawings, dat_flV, Pass::Graphics);
        return true;
    case FlecheSimpleTexte:
        paintCaptioned(context, drawings, dat_flV, Pass::Texts);
        return true;
    case DoubleFlecheFleche:
        paintCaptioned(context, drawings, dat_flD, Pass::Graphics);
        return true;
    case DoubleFlecheTexte:
        paintCaptioned(context, drawings, dat_flD, Pass::Texts);
        return true;
    case CotationFleche:
        paintCaptioned(context, drawings, dat_flCs, Pass::Graphics);
        return true;
    case CotationTexte:
        paintCaptioned(context, drawings, dat_flCs, Pass::Texts);
        return true;
    case CotationAttacheFleche:
        paintCaptioned(context, drawings, dat_flCc, Pass::Graphics);
        return true;
    case CotationAttacheTexte:
        paintCaptioned(context, drawings, dat_flCc, Pass::Texts);
        return true;
    case TableauContour:
        paintTables(context, cabinet, tableCells);
        return true;
    case TableauTexte:
        paintTables(context, cabinet, tableTitle);
        return true;
    // False tells paintCabinetKind that this is no split kind and that the lists are still to be
    // tried. A case added above must return true, even when it finds nothing to draw.
    default:
        return false;
    }
}

// Kinds that are no part of the sheet fall to the default and draw nothing, which lets
// paintCabinetKind call this for any kind without asking first.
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
        // The offset goes to the plate only; the SymboleAP layer below does not receive it.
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
        // Goes to paint directly, with no choice by folio here, unlike the lists below.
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
        // Graphics and texts together. An order that holds Symbole should not hold SymboleContour
        // or SymboleTexte as well, or the symbols are painted twice. The same goes for DessinDaT
        // and Tableau and their split layers.
        return paintOnFolio(context, cabinet.ListS, Pass::Whole, layers.symbols);
    case Image:
        return paintOnFolio(context, cabinet.ListLo);
    case DessinDsT:
        return paintOnFolio(context, cabinet.ListDst);
    case DessinDaT:
        // No filter on Tipe here: this layer covers the whole list, the types that the split
        // layers pick out included.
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

// The folio and its scale are read from the context, so a caller that paints single kinds should
// prepare it with onCabinetFolio first.
void paintCabinetKind(const PaintContext& context, const TArmoire& cabinet, CabinetPaintKind kind,
                      const CabinetLayers& layers)
{
    // Must come before folioMK, which is asked for the folio by this same number.
    if (!cabinet.FolioValide(context.folio))
        return;
    paintSheetKind(context, cabinet.folioMK(context.folio), kind, layers);
    // paintSheetKind reports nothing, so the other two are tried even after it has painted; they
    // have no case for its kinds and add nothing.
    if (!paintSplitKind(context, cabinet, kind, layers))
        paintListKind(context, cabinet, kind, layers);
}

// Works on a copy, so the caller's context keeps its own document, folio and scale. The folio
// number is not checked here: callers ask FolioValide first, as paintCabinetFolio does.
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
    // The first kind of the order is painted first and so lies lowest. A kind listed twice is
    // painted twice, and one left out is not drawn.
    for (const CabinetPaintKind kind : layers.order)
        paintCabinetKind(onFolio, cabinet, kind, layers);
}

} // namespace quimbel
